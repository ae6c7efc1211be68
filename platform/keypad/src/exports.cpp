// The keyboard library's entry: a keyboard object for the caller to put in
// place of its placeholder control (SubclassDlgItem); the object lives as
// long as that window.
#include "Clavier.h"

extern "C" CWnd* __stdcall CreerClavier(BOOL bAvecSon, LANGID langue)
{
    return new CClavier(bAvecSon, langue);
}
