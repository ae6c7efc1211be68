/* Stand-in of the suite's version-listing program for the about box's
   tests: leaves "inventory.ran" in its working folder and ends. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR ligne, int affichage)
{
    (void)instance;
    (void)previous;
    (void)ligne;
    (void)affichage;
    HANDLE fichier = CreateFileA("inventory.ran", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (fichier != INVALID_HANDLE_VALUE)
        CloseHandle(fichier);
    return 0;
}
