// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/CategoryList.h"
#include "segmentation/SegIni.h"
#include "segmentation/SegmentarWindow.h"
#include "ui/TitleScreen.h"

namespace vendora::segmentation {
namespace {

// Opens the title window, then looks it up by its registered name; the cast takes for granted that
// the window registered as "SegIni" is a SegIni.
SegIni* openTitle(ui::AppContext& context) {
    openSegIni(context);
    return static_cast<SegIni*>(context.windows.find(QStringLiteral("SegIni")));
}

}  // namespace

// Each shot pairs the file name of a picture with a setup that opens and arranges the windows and
// returns the widget to capture.
std::vector<ui::TourShot> segmentationTourShots() {
    return {
        {QStringLiteral("05-segini.png"),
         [](ui::AppContext& context) -> QWidget* {
             SegIni* title = openTitle(context);
             // Held with the magnifying glass over the frame, the segmented market showing.
             while (!title->showingSegmented()) title->tick();
             // Eight more ticks after the segmented market first shows; the animation is then
             // stopped and the continuation disarmed so that nothing moves or opens after the
             // setup returns.
             for (int i = 0; i < 8; ++i) title->tick();
             title->animation().stop();
             title->continuation().disarm();
             return title;
         }},
        {QStringLiteral("05-segmentar-mujeres-norte-sur.png"),
         [](ui::AppContext& context) -> QWidget* {
             SegIni* title = openTitle(context);
             title->continueToWork();
             SegmentarWindow* work = title->workWindow();
             // When continuing leaves no work window, the shot falls back to the title window.
             if (!work) return title;
             auto list = [work](int variable) {
                 return work->findChild<CategoryList*>(QStringLiteral("List1(%1)").arg(variable));
             };
             // The lists are found by object name "List1(n)", n being the variable's index;
             // selecting items sets the ticks the segment is computed from.
             list(0)->item(0)->setSelected(true);  // Norte
             list(0)->item(3)->setSelected(true);  // Sur
             list(2)->item(1)->setSelected(true);  // Mujer
             return work;
         }},
        {QStringLiteral("05-segmentar-pruebas.png"),
         [](ui::AppContext& context) -> QWidget* {
             SegIni* title = openTitle(context);
             title->continueToWork();
             SegmentarWindow* work = title->workWindow();
             if (!work) return title;
             // The young (under 25 and 25 to 34) with university studies, and their tests.
             auto* young = work->findChild<CategoryList*>(QStringLiteral("List1(1)"));
             young->item(0)->setSelected(true);
             young->item(1)->setSelected(true);
             work->findChild<CategoryList*>(QStringLiteral("List1(4)"))->item(3)->setSelected(true);
             // The tests panel is shown only after the ticks are set, so that it holds the tests
             // of that segment.
             work->showTestsPanel(true);
             return work;
         }},
    };
}

}  // namespace vendora::segmentation
