// The photo of the identity page: a picture taken from a camera's memory
// card or any picture file, shown in the photo window and left in the
// setting the module window stores it from; its removal.
#include "DlgModuleDEtatCivilPage1.h"

#include <cstring>

#include "EtatDuModule.h"
#include "FichierPhoto.h"
#include "PhotoPatient.h"
#include "common32.h"

namespace {

constexpr UINT kChoisirUnFichier = 7980;
constexpr UINT kImageNonAffichable = 7982;
constexpr UINT kRetirerLaPhoto = 7984;
// Larger media are no camera cards.
constexpr unsigned long long kTailleMaximaleMo = 1024;
constexpr const char* kFiltreImages =
    "*.jpg|*.jpg| *.bmp|*.bmp| *.png|*.png| *.gif|*.gif| *.jp2|*.jp2| *.tif|*.tif| *.pcx|*.pcx| All files(*.*)|*.*|| ";
constexpr DWORD kTailleNomsFichiers = 2048;

// The wait cursor for the drive search, the previous one back after it.
class CCurseurAttente {
public:
    CCurseurAttente() : m_hAncien(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    ~CCurseurAttente() { ::SetCursor(m_hAncien); }
    CCurseurAttente(const CCurseurAttente&) = delete;
    CCurseurAttente& operator=(const CCurseurAttente&) = delete;

private:
    HCURSOR m_hAncien;
};

} // namespace

void CDlgModuleDEtatCivilPage1::InitialiseDateReference() { m_tempsReference = DateDeReferencePhoto(); }

BOOL CDlgModuleDEtatCivilPage1::LireGeometrieDisque(const char* peripherique, DISK_GEOMETRY& geometrie)
{
    HANDLE disque = ::CreateFileA(peripherique, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    if (disque == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD lus = 0;
    const BOOL lu = ::DeviceIoControl(disque, IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &geometrie, sizeof geometrie,
                                      &lus, nullptr);
    ::CloseHandle(disque);
    return lu && lus >= sizeof geometrie ? TRUE : FALSE;
}

std::vector<char> CDlgModuleDEtatCivilPage1::ListeDesLecteursAmovibles()
{
    std::vector<char> lecteurs;
    const DWORD masque = ::GetLogicalDrives();
    if (masque == 0) {
        char* texte = nullptr;
        ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, ::GetLastError(), 0, reinterpret_cast<LPSTR>(&texte), 0, nullptr);
        ::MessageBoxA(nullptr, texte ? texte : "", "GetLastError - GetLogicalDrives failed", MB_OK | MB_ICONSTOP);
        if (texte)
            ::LocalFree(texte);
        return lecteurs;
    }
    // A drive without a medium must not ask the user to insert one.
    ::SetErrorMode(SEM_FAILCRITICALERRORS);
    for (int i = 0; i < 26; ++i) {
        if (!(masque & (1u << i)))
            continue;
        const char lettre = static_cast<char>('A' + i);
        char peripherique[] = "\\\\.\\A:";
        peripherique[4] = lettre;
        char racine[] = "A:\\";
        racine[0] = lettre;
        DISK_GEOMETRY geometrie{};
        if (!LireGeometrieDisque(peripherique, geometrie) || geometrie.MediaType != RemovableMedia)
            continue;
        const unsigned long long taille = static_cast<unsigned long long>(geometrie.Cylinders.QuadPart) *
                                          geometrie.TracksPerCylinder * geometrie.SectorsPerTrack *
                                          geometrie.BytesPerSector;
        if (taille / 1048576ull > kTailleMaximaleMo)
            continue;
        if (!::GetVolumeInformationA(racine, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0))
            continue;
        if (::GetDriveTypeA(racine) != DRIVE_REMOVABLE)
            continue;
        lecteurs.push_back(lettre);
    }
    return lecteurs;
}

void CDlgModuleDEtatCivilPage1::ChercheImageRecente(const char* dossier)
{
    ::ChercheImageRecente(dossier, m_strImage, m_tempsReference);
}

void CDlgModuleDEtatCivilPage1::OnBoutonPhoto()
{
    {
        CCurseurAttente attente;
        for (char lettre : ListeDesLecteursAmovibles()) {
            const CString racine = CString(lettre, 1) + ":\\";
            ChercheImageRecente(racine);
            if (!m_strImage.IsEmpty())
                break;
        }
    }
    CString chemin = m_strImage;
    m_strImage.Empty();
    InitialiseDateReference();
    if (chemin.IsEmpty()) {
        if (AfxMessageBox(QLLoadString(kChoisirUnFichier), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        CFileDialog dialogue(TRUE, nullptr, "*.*", OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY,
                             kFiltreImages, this);
        std::vector<char> noms(kTailleNomsFichiers, 0);
        std::memcpy(noms.data(), "*.*", 4);
        dialogue.m_ofn.lpstrFile = noms.data();
        dialogue.m_ofn.nMaxFile = kTailleNomsFichiers;
        if (dialogue.DoModal() != IDOK)
            return;
        chemin = dialogue.GetPathName();
    }
    // A picture that is read-only (a card's, a CD's) is shown from a copy of
    // the application folder, which the save can read and replace.
    // Without a known application folder no copy is made (a relative name
    // would land wherever the current folder is).
    const DWORD attributs = ::GetFileAttributesA(chemin);
    const CString application = DonneCheminApplication(0);
    if (attributs != INVALID_FILE_ATTRIBUTES && attributs != FILE_ATTRIBUTE_ARCHIVE && !application.IsEmpty()) {
        const CString copie = application + "READ_ONLY_image" + chemin.Right(4);
        ::SetFileAttributesA(copie, FILE_ATTRIBUTE_NORMAL);
        if (::CopyFileA(chemin, copie, FALSE)) {
            ::SetFileAttributesA(copie, FILE_ATTRIBUTE_ARCHIVE);
            chemin = copie;
        }
        // A failed copy keeps the picture's own path: it can still be read.
    }
    if (m_Photo.SetPhotoPatient(chemin)) {
        m_Photo.Invalidate();
        EcrireApplicationIni(kSectionPhoto, kClePhoto, chemin);
    } else {
        CString message;
        message.Format(QLLoadString(kImageNonAffichable), chemin.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
}

BOOL CDlgModuleDEtatCivilPage1::RetirerLaPhoto(CPoint point)
{
    // Only while the record is entered: the removal is stored with it.
    if (!m_BoutonPhoto.m_hWnd || g_Patient.NumeroPhoto == 0 || (Mode() != 2 && Mode() != 3))
        return FALSE;
    CRect bouton;
    m_BoutonPhoto.GetWindowRect(&bouton);
    ScreenToClient(&bouton);
    if (!bouton.PtInRect(point))
        return FALSE;
    if (AfxMessageBox(QLLoadString(kRetirerLaPhoto), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        g_Patient.NumeroPhoto = 0;
        m_Photo.SetPhotoPatient(static_cast<UINT32>(g_Patient.Numero), 0);
        m_Photo.Invalidate();
    }
    return TRUE;
}

void CDlgModuleDEtatCivilPage1::AffichePhoto()
{
    if (!m_Photo.m_hWnd)
        return;
    m_Photo.SetPhotoPatient(static_cast<UINT32>(g_Patient.Numero), static_cast<int>(g_Patient.NumeroPhoto));
    m_Photo.Invalidate();
}

void CDlgModuleDEtatCivilPage1::ActiveLaPhoto(bool bSaisie)
{
    const int mode = Mode();
    const bool bouton = mode == 2 || mode == 3;
    if (m_Photo.m_hWnd)
        m_Photo.EnableWindow(bSaisie ? FALSE : TRUE);
    if (m_BoutonPhoto.m_hWnd) {
        m_BoutonPhoto.ShowWindow(bouton ? SW_SHOW : SW_HIDE);
        m_BoutonPhoto.EnableWindow(bouton ? TRUE : FALSE);
    }
}
