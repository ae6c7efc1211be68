/*
 * Edits five text settings kept under "Liaison\\FrameGrab". Two of them, the program and the
 * picture folder, have defaults worked out at each exchange from the project type, and these two
 * also have browse buttons.
 */
#include "DlgParamLiaisonFrameGrab.h"

#include "common32.h"

namespace {

constexpr int kEditionPolymar = 3;

} // namespace

BEGIN_MESSAGE_MAP(CDlgParamLiaisonFrameGrab, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30415, &CDlgParamLiaisonFrameGrab::OnParcourirExecutable)
    ON_BN_CLICKED(30409, &CDlgParamLiaisonFrameGrab::OnParcourirImages)
END_MESSAGE_MAP()

CDlgParamLiaisonFrameGrab::CDlgParamLiaisonFrameGrab(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30410, {30412, 30413, 30414, 30411, 30407}, pParent)
{
}

void CDlgParamLiaisonFrameGrab::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    CString executable;
    CString images;
    // This edition has fixed paths; the others derive theirs from the application and picture
    // folders.
    if (GetProjectType() == kEditionPolymar) {
        executable = "C:\\POLYMAR2000\\FRAMEGRAB.EXE";
        images = "C:\\POLYMARW\\";
    } else {
        // The file name is appended without a separator, so the application path has to end with
        // one.
        executable = DonneCheminApplication() + "FRAMEGRAB.EXE";
        images = DonneCheminRadios(-1, 0);
    }
    EchangerValeurs(pDX, "Liaison\\FrameGrab",
                    {
                        ValeurDeLiaison::Texte(30417, "TypeRadio", "S"),
                        ValeurDeLiaison::Texte(30418, "TypePort", "LPT1"),
                        ValeurDeLiaison::Texte(30419, "TypeLecteur", "C"),
                        ValeurDeLiaison::Texte(30416, "Executable", executable),
                        ValeurDeLiaison::Texte(30408, "Images", images),
                    });
}

void CDlgParamLiaisonFrameGrab::OnParcourirExecutable()
{
    ParcourirFichier(30416, "Programmes (*.exe)|*.exe||");
}

void CDlgParamLiaisonFrameGrab::OnParcourirImages()
{
    // Unlike the other folder dialogs, this one calls the variant ParcourirRepertoireTermine;
    // 30407 is also in the list given to the constructor.
    ParcourirRepertoireTermine(30408, 30407);
}
