#pragma once
// The tip of the day: one tip at a time from "tips.txt", the place reached
// kept in the application's profile between openings.

#include <cstdio>
#include <memory>

#include "afx.h"

class CTipDlg : public CDialog {
public:
    enum : UINT {
        IDD = 30011,
        IDC_CADRE = 30500,           // the picture frame, painted by the dialog
        IDC_TEXTE_ASTUCE = 30504,
        IDC_AU_DEMARRAGE = 30501,
        IDC_ASTUCE_SUIVANTE = 30502,
        IDB_AMPOULE = 30010,
        IDS_LE_SAVIEZ_VOUS = 30014,
        IDS_PAS_D_ASTUCE = 30015,    // no tips file, or none in it
        IDS_FICHIER_ILLISIBLE = 30016,
    };

    static constexpr const char* kSection = "Tip";
    static constexpr const char* kCleAuDemarrage = "StartUp";
    static constexpr const char* kClePosition = "FilePos";
    static constexpr const char* kCleHorodatage = "TimeStamp";
    static constexpr const char* kFichier = "tips.txt";

    explicit CTipDlg(CWnd* pParent = nullptr);
    ~CTipDlg() override;

    // Reads the next tip of the open file into csNext; the file is read round
    // once at most, and a file without any tip leaves IDS_PAS_D_ASTUCE.
    void GetNextTipString(CString& csNext);

    // The modification time of an open file as a 24-character text, for
    // example "Wed Jan  2 02:03:55 1980"; empty when it cannot be read.
    static CString HorodatageFichier(std::FILE* fichier);

    BOOL m_bStartup = TRUE;
    CString m_strTip;
    struct CFermeFichier {
        void operator()(std::FILE* fichier) const { std::fclose(fichier); }
    };
    std::unique_ptr<std::FILE, CFermeFichier> m_pStream;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnNextTip();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // False once a whole round of the file found no tip.
    bool m_bAstuceTrouvee = true;
};
