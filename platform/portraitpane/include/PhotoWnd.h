#pragma once
// CPhotoWnd: the photo window of the identity page. It is attached to a
// control of the page's template (SubclassDlgItem or DDX_Control) and draws
// the picture it was given, scaled to fit its client area and centred,
// on the window's background.

#include "NewZdfObject.h"
#include "afx.h"

class CPhotoWnd : public CWnd {
public:
    CPhotoWnd() = default;
    ~CPhotoWnd() override;

    // The patient's stored photo of that number (the picture file of the
    // patient's radiographs folder); (0, 0), a number 0 or a file that
    // cannot be read shows none.
    void SetPhotoPatient(UINT32 nPatient, int nPhoto);
    // A picture file; FALSE, and the picture shown is kept, when the file
    // cannot be read.
    BOOL SetPhotoPatient(const char* chemin);

    // Whether a picture is shown, and the file it came from (empty: none).
    BOOL APhoto() const { return m_hBitmap != nullptr; }
    const CString& GetFichierAffiche() const { return m_strFichier; }
    int GetLargeurPhoto() const { return m_nLargeur; }
    int GetHauteurPhoto() const { return m_nHauteur; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Remplacer(HBITMAP bitmap, const CString& fichier, int largeur, int hauteur);
    void Dessiner(HDC dc);

    HBITMAP m_hBitmap = nullptr;
    CString m_strFichier;
    int m_nLargeur = 0;
    int m_nHauteur = 0;
};
