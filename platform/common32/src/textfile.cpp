// Text files read line by line, and written beside the file then moved over it.
#include "common32_textfile.h"

namespace {

// Reads the file whole, as raw bytes. The sharing flags also let it open a file that another
// program holds open for writing, provided that program allows reading.
bool LireTout(const char* chemin, std::string& contenu)
{
    HANDLE f = ::CreateFileA(chemin, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    contenu.clear();
    char bloc[4096];
    DWORD lus = 0;
    bool ok = true;
    // A successful read of zero bytes is the end of the file; a failed read leaves ok false, so a
    // partial content is reported as a failure.
    while ((ok = ::ReadFile(f, bloc, sizeof bloc, &lus, nullptr) != 0) && lus > 0)
        contenu.append(bloc, lus);
    ::CloseHandle(f);
    return ok;
}

// Writes the bytes into a new file; FALSE with the last error set.
bool EcrireFichierNeuf(const CString& chemin, const std::string& octets)
{
    HANDLE f = ::CreateFileA(chemin, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD ecrits = 0;
    bool ok = ::WriteFile(f, octets.data(), static_cast<DWORD>(octets.size()), &ecrits, nullptr) != 0
              && ecrits == octets.size();
    if (ok)
        ok = ::FlushFileBuffers(f) != 0;
    // The error is saved before CloseHandle and DeleteFile, which could replace it. A short write
    // may leave no error code, hence the fallback to a write fault.
    const DWORD erreur = ::GetLastError();
    ::CloseHandle(f);
    if (!ok) {
        ::DeleteFileA(chemin);
        ::SetLastError(erreur ? erreur : ERROR_WRITE_FAULT);
    }
    return ok;
}

bool DossierExiste(const CString& chemin)
{
    const int separateur = chemin.ReverseFind('\\') > chemin.ReverseFind('/') ? chemin.ReverseFind('\\')
                                                                                : chemin.ReverseFind('/');
    if (separateur < 0)
        return true; // the current folder
    // The separator stays on the folder name: for "C:\a.txt" this asks about "C:\", the root,
    // whereas "C:" would mean the current folder of that drive.
    const CString dossier = chemin.Left(separateur + 1);
    const DWORD attributs = ::GetFileAttributesA(dossier);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

// LireTout fills m_contenu while m_ouvert is being initialised, so m_contenu must be declared
// before m_ouvert in the class.
CTextFileRead::CTextFileRead(const char* chemin) : m_ouvert(chemin && LireTout(chemin, m_contenu)) {}

BOOL CTextFileRead::Eof() const
{
    return !m_ouvert || m_position >= m_contenu.size();
}

// A line ends at "\r\n", a lone '\r' or a lone '\n', which is consumed but not returned. A blank
// line gives an empty string and TRUE. A final line end adds no extra line: "a\r\n" holds one
// line.
BOOL CTextFileRead::ReadLine(CString& ligne)
{
    if (Eof())
        return FALSE;
    const size_t fin = m_contenu.find_first_of("\r\n", m_position);
    const size_t longueur = (fin == std::string::npos ? m_contenu.size() : fin) - m_position;
    ligne = CString(m_contenu.data() + m_position, static_cast<int>(longueur));
    m_position += longueur;
    if (m_position < m_contenu.size()) {
        const bool cr = m_contenu[m_position] == '\r';
        ++m_position;
        if (cr && m_position < m_contenu.size() && m_contenu[m_position] == '\n')
            ++m_position;
    }
    return TRUE;
}

void CTextFileRead::Close()
{
    m_ouvert = false;
    m_contenu.clear();
    m_position = 0;
}

// Only checks that the target looks writable; nothing is created on disk yet. A refusal is kept in
// m_erreur for Close to report, and text sent meanwhile is ignored.
CTextFileWrite::CTextFileWrite(const char* chemin, int /*encodage*/) : m_chemin(chemin ? chemin : "")
{
    const DWORD attributs = ::GetFileAttributesA(m_chemin);
    const bool estDossier = attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A read-only file is not replaced, as the system would not write it.
    const bool lectureSeule = attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_READONLY) != 0;
    if (m_chemin.IsEmpty() || !DossierExiste(m_chemin))
        m_erreur = ERROR_PATH_NOT_FOUND;
    else if (estDossier || lectureSeule)
        m_erreur = ERROR_ACCESS_DENIED;
    m_ouvert = m_erreur == ERROR_SUCCESS;
}

// Nothing is written here: text not committed by a call to Close is dropped with the object.
CTextFileWrite::~CTextFileWrite() = default;

CTextFileWrite& CTextFileWrite::operator<<(const char* texte)
{
    if (m_ouvert && texte)
        m_texte += texte;
    return *this;
}

void CTextFileWrite::WriteEndl()
{
    if (m_ouvert)
        m_texte += "\r\n";
}

BOOL CTextFileWrite::Close()
{
    if (!m_ouvert) {
        ::SetLastError(m_erreur != ERROR_SUCCESS ? m_erreur : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Cleared before the writing starts, so Close works once whatever the outcome; a later call
    // fails with ERROR_INVALID_HANDLE.
    m_ouvert = false;
    // The temporary file sits in the target's folder, so the move is a rename within one volume.
    // The old file stays intact until the new content has been written and flushed.
    const CString provisoire = m_chemin + ".qxtmp";
    if (!EcrireFichierNeuf(provisoire, m_texte))
        return FALSE;
    if (!::MoveFileExA(provisoire, m_chemin, MOVEFILE_REPLACE_EXISTING)) {
        const DWORD erreur = ::GetLastError();
        ::DeleteFileA(provisoire);
        ::SetLastError(erreur);
        return FALSE;
    }
    return TRUE;
}
