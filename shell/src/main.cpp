// Program entry: the one application object and the class library's start.
#include "QUARTELIS32App.h"

CQUARTELIS32App theApp;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE precedente, LPSTR ligne, int affichage)
{
    return AfxWinMain(instance, precedente, ligne, affichage);
}
