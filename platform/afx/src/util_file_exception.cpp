/*
 * Translates Windows error codes and C runtime errno values into the causes of CFileException, and
 * causes into French messages for the user. ThrowOsError and ThrowErrno do the translation and
 * throw in one step, while AfxThrowFileException takes a cause that the caller has already chosen.
 * The exception carries the cause, the Windows code and the file name, and GetErrorMessage later
 * builds its text from the cause and the name alone.
 */
#include "afx_util_file.h"

#include <cerrno>
#include <cstdio>

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// Each text has one %s for the file name.
const char* CauseText(int cause)
{
    switch (cause) {
    case CFileException::none: return "Aucune erreur sur %s.";
    case CFileException::fileNotFound: return "Le fichier %s est introuvable.";
    case CFileException::badPath: return "Le chemin de %s est incorrect.";
    case CFileException::tooManyOpenFiles: return "Trop de fichiers sont ouverts pour ouvrir %s.";
    case CFileException::accessDenied: return "L'accès à %s est refusé.";
    case CFileException::invalidFile: return "Le fichier %s n'est pas ouvert correctement.";
    case CFileException::removeCurrentDir: return "Le dossier courant %s ne peut pas être supprimé.";
    case CFileException::directoryFull: return "Le dossier est plein : %s ne peut pas être créé.";
    case CFileException::badSeek: return "Le positionnement dans %s a échoué.";
    case CFileException::hardIO: return "Une erreur matérielle s'est produite en accédant à %s.";
    case CFileException::sharingViolation: return "Le fichier %s est utilisé par un autre programme.";
    case CFileException::lockViolation: return "Une partie de %s est verrouillée par un autre programme.";
    case CFileException::diskFull: return "Le disque est plein : %s n'a pas pu être écrit.";
    case CFileException::endOfFile: return "La fin de %s a été dépassée.";
    // Serves genericException and any cause without a text of its own, so the caller gets a usable
    // format in every case.
    default: return "Une erreur inattendue s'est produite en accédant à %s.";
    }
}

} // namespace

BOOL CFileException::GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext) const
{
    // Cleared before the buffer is checked, so the caller gets a defined help context even when
    // FALSE is returned.
    if (helpContext)
        *helpContext = 0;
    if (!buffer || !bufferSize)
        return FALSE;
    // Keeps the sentence readable when the exception was thrown without a name.
    CString name = m_strFileName.IsEmpty() ? CString("un fichier sans nom") : m_strFileName;
    CString text;
    // The name is passed as an argument and not as part of the format, so a percent sign in it is
    // printed as it stands. The cast is needed because a variable argument list must receive a
    // plain character pointer.
    text.Format(CauseText(m_cause), static_cast<const char*>(name));
    AfxCopyField(buffer, bufferSize, text);
    return TRUE;
}

// Several Windows codes share one cause, so the translation cannot be reversed; code that needs
// the exact reason must look at m_lOsError. ERROR_SHARING_VIOLATION, for instance, becomes
// sharingViolation, while ERROR_WRITE_PROTECT and ERROR_FILE_EXISTS both become accessDenied.
int CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    // A code not listed above still gives a valid cause, and the number itself survives in the
    // exception that ThrowOsError builds.
    default: return genericException;
    }
}

int CFileException::ErrnoToException(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case EACCES:
    case EEXIST: return accessDenied;
    case EMFILE: return tooManyOpenFiles;
    case EBADF: return invalidFile;
    case ENOSPC: return diskFull;
    // The C runtime's seek functions report a bad offset or origin as EINVAL.
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, const char* fileName)
{
    throw CFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::ThrowErrno(int error, const char* fileName)
{
    // An errno value is not a Windows code, so the system code is set to -1 and only the
    // translated cause is passed on.
    throw CFileException(ErrnoToException(error), -1, fileName);
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName)
{
    throw CFileException(cause, osError, fileName);
}
