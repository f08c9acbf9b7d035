// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/SegIni.h"

#include "segmentation/MarketPicture.h"
#include "segmentation/SegmentarWindow.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Look.h"
#include "ui/TitleScreen.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QFrame>
#include <QLabel>

namespace vendora::segmentation {
namespace {

// Design width and height in twips; k_ is the screen's width in twips over this width, and every
// place() below is given in design twips.
constexpr QSizeF kDesign = ui::kSmallScreenTwips;

// The animation, in design twips: the picture starts at 1000, moves 120 screen twips a tick, and
// the segmented market shows while its left edge is over the frame.
constexpr double kStart = 1000;
// Screen twips a tick: tick divides it by k_, so with k_ = 2 the glass moves 60 design twips a
// tick, which is the same distance on screen.
constexpr double kStep = 120;
// The segmented market shows while x_ lies in [4000, 7700); with k_ = 1, x_ runs 1000, 1120, … and
// reaches exactly 4000 on the 25th tick.
constexpr double kShowFrom = 4000;
constexpr double kShowTo = 7700;
// A pass ends once x_ passes 7600: with k_ = 1 that is the 56th tick (x_ = 7720), after which x_
// goes back to 1000 and passes_ grows by one.
constexpr double kRestartAfter = 7600;
// tick leaves for the work window once passes_ exceeds 5, that is, when the sixth pass has ended.
constexpr int kLastPass = 5;  // passes are counted from 0; the sixth ends the title
// Timer interval in milliseconds; at k_ = 1 a pass takes 56 ticks, about 0.56 s if the timer keeps
// pace.
constexpr int kTickMs = 10;
// The glass's fixed top and its side, in design twips; only its left edge x_ changes.
constexpr double kMagnifierTop = 2750;
constexpr double kMagnifierSide = 700;

const ui::FontSpec kCaptionFont{QStringLiteral("Arial"), 12, true, false, true};

}  // namespace

SegIni::SegIni(ui::AppContext& context, QWidget* parent)
    : TitleWindow(context, parent, QStringLiteral("SegIni"), QStringLiteral("SEGMENTACIÓN DEL MERCADO"), kDesign),
      context_(context) {
    showFullScreenFrameless();
    ui::setBackground(this, ui::kGreen);
    // Set before the glass is placed and the timer started, because tick divides the step by it.
    k_ = ui::Twips::screenTwips().width() / kDesign.width();

    addTitleLabel(QStringLiteral("Label1"), QStringLiteral("SEGMENTACIÓN DEL MERCADO"),
                  {QStringLiteral("Arial"), 24, true, true}, ui::kYellow, QRectF(0, 300, kDesign.width(), 720));
    addTitleLabel(QStringLiteral("Label2"), QStringLiteral("Perfiles de segmentos en una muestra de 2.000 personas"),
                  {QStringLiteral("Arial"), 12, true}, ui::kWhite, QRectF(0, 1020, kDesign.width(), 360));

    unsegmented_ = new MarketPicture(MarketPicture::Kind::Unsegmented, this);
    ui::nameControl(unsegmented_, QStringLiteral("Image1"), -1, QStringLiteral("Mercado sin segmentar"));
    place(unsegmented_, 900, 1700, 2900, 2900);
    unsegmentedCaption_ = addTitleLabel(QStringLiteral("Label3"), QStringLiteral("MERCADO SIN SEGMENTAR"), kCaptionFont,
                                        ui::kWhite, QRectF(700, 4700, 3300, 330));

    auto* frame = add<QFrame>(this, QStringLiteral("Frame1"), -1, QStringLiteral("Mercado segmentado"),
                              QRectF(4500, 1550, 3600, 3200));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    ui::setColours(frame, Qt::white);
    frame_ = frame;
    segmented_ = new MarketPicture(MarketPicture::Kind::Segmented, this);
    ui::nameControl(segmented_, QStringLiteral("Image2"), -1, QStringLiteral("Mercado segmentado"));
    place(segmented_, 4850, 1700, 2900, 2900);
    segmentedCaption_ = addTitleLabel(QStringLiteral("Label4"), QStringLiteral("MERCADO SEGMENTADO"), kCaptionFont,
                                      ui::kWhite, QRectF(4650, 4800, 3300, 330));
    // Hidden at the start; only tick shows them, and only while the glass is over the frame.
    segmented_->hide();
    segmentedCaption_->hide();

    magnifier_ = new MarketPicture(MarketPicture::Kind::Magnifier, this);
    ui::nameControl(magnifier_, QStringLiteral("Image3"), -1, QStringLiteral("Lupa"));
    place(magnifier_, x_, kMagnifierTop, kMagnifierSide, kMagnifierSide);
    // Kept above the pictures and the frame it sweeps across.
    magnifier_->raise();

    addTitleLabel(QStringLiteral("Label5"), QStringLiteral("MARKETING  Vendora  ·  Ejercicios de aplicación"),
                  {QStringLiteral("Arial"), 14, true, true}, ui::kWhite, QRectF(0, 5600, kDesign.width(), 420));
    // Kept only so that continueToWork can hide it along with the pictures.
    pressAnyKey_ =
        continueOnAnyKey(QStringLiteral("Label6"), QRectF(0, 6450, kDesign.width(), 360),
                         {QStringLiteral("Arial"), 10, true}, ui::kMintGreen, true, 0, [this] { continueToWork(); });

    connect(&animation_, &QTimer::timeout, this, [this] { tick(); });
    // Started last, once every widget that tick moves or shows exists.
    animation_.start(kTickMs);
}

void SegIni::tick() {
    // tick is public, so a call made after continueToWork has stopped the timer does nothing.
    if (!animation_.isActive()) return;
    x_ += kStep / k_;
    place(magnifier_, x_, kMagnifierTop, kMagnifierSide, kMagnifierSide);
    const bool over = x_ >= kShowFrom && x_ < kShowTo;
    segmented_->setVisible(over);
    segmentedCaption_->setVisible(over);
    // The reset also hides the segmented picture, because the x_ that passed 7600 can still be
    // inside the shown range (with k_ = 2 it is 7660).
    if (x_ > kRestartAfter) {
        x_ = kStart;
        place(magnifier_, x_, kMagnifierTop, kMagnifierSide, kMagnifierSide);
        segmented_->hide();
        segmentedCaption_->hide();
        ++passes_;
    }
    // continueToWork stops the timer, so this runs once; later calls return at the guard above.
    if (passes_ > kLastPass) continueToWork();
}

SegmentarWindow* SegIni::workWindow() const {
    return work_;
}

bool SegIni::showingSegmented() const {
    // isVisibleTo(this) gives the picture's own shown state relative to the title, even while the
    // title itself is not on screen.
    return segmented_->isVisibleTo(this);
}

// Reached from a key or a click, from tick after the last pass, and again once the work window has
// closed and the continuation is rearmed; the pictures are hidden on every call, so only the title
// labels remain.
void SegIni::continueToWork() {
    animation_.stop();
    continuation().disarm();
    for (QWidget* shown : std::initializer_list<QWidget*>{unsegmented_, segmented_, frame_, magnifier_,
                                                          unsegmentedCaption_, segmentedCaption_, pressAnyKey_})
        shown->hide();
    // work_ is a QPointer and the work window deletes itself on close, so after a close it is null
    // and a new window is made with the sample read again.
    if (work_) {
        work_->raise();
        return;
    }

    const auto path = context_.locations.findInstalled(kSampleFileName);
    // An installed copy of the sample comes first; otherwise the file is taken from the working
    // directory.
    const std::filesystem::path file = path ? *path : context_.locations.workingDirectory / kSampleFileName;
    auto sample = loadSample(file);
    // When the sample cannot be read, the problem is reported, the menu restored and the title
    // closed, and no work window is made.
    if (!sample) {
        context_.services.message(this, QString::fromStdString(core::describeProblem(file, sample.problem())));
        context_.restaurarMenu(false);
        close();
        return;
    }
    // The sample is moved into the work window, whose parent is the application's owner and not
    // this title.
    work_ = new SegmentarWindow(context_, std::move(*sample), context_.owner);
    connect(work_, &SegmentarWindow::exitRequested, this, [this] { endExercise(); });
    // Closed by its frame, the work window leaves the title behind; a key or a click there opens
    // it again, so the exercise can still be left through "&Salir".
    connect(work_, &QObject::destroyed, this, [this] { continuation().rearm(false); });
    context_.windows.add(work_);
    ui::showInFront(work_);
}

// The destroyed connection is cut first, so that closing the work window does not rearm the
// continuation of a title that is closing as well.
void SegIni::endExercise() {
    if (work_) {
        disconnect(work_, &QObject::destroyed, this, nullptr);
        work_->close();
    }
    close();
}

void openSegIni(ui::AppContext& context) {
    // The static_cast relies on the window registered as "SegIni" being made only by this factory.
    auto* title = static_cast<SegIni*>(context.windows.showOrCreate(
        QStringLiteral("SegIni"), [&context] { return new SegIni(context, context.owner); }));
    // When the title is opened again while its work window is alive, that window is brought
    // forward too.
    if (SegmentarWindow* work = title->workWindow()) {
        ui::showInFront(work);
    }
}

}  // namespace vendora::segmentation
