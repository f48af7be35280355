/*
 * Draws the front end onto a canvas and turns mouse events into actions. OnInitDialog must run
 * first: it loads the pictures, fixes the launch plan and sets up the button records that painting
 * and highlighting use. OnMouseMove then redraws just what changes, with highlight and stripReset
 * remembering what the canvas shows. A click needs both halves, OnLButtonDown to record a button
 * and OnLButtonUp to act on it, and the latter's result tells the window whether to close.
 */
#include "install/frontend/install_dialog.h"

namespace {

constexpr ClientRect kFirstRect{105, 370, 203, 408};
constexpr ClientRect kReadMeRect{205, 370, 303, 408};
constexpr ClientRect kExitRect{317, 425, 406, 454};
// This area also covers the first button and the read-me button, so OnMouseMove must exclude them
// when it tests for neutral ground. The exit button lies below it.
constexpr ClientRect kNeutralArea{0, 0, 408, 424};
constexpr int kStripX = 0;
constexpr int kStripY = 425;

// Rectangles serve as the identity of a highlighted button, since highlight holds a copy of the
// record and not a pointer to it.
bool SameRect(const ClientRect& a, const ClientRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Bitmap resources of the front end.
enum PictureId {
    kBackground = 132,
    kStripNeutral = 133,
    kStripExit = 134,
    kExitNormal = 135,
    kExitHighlighted = 136,
    kStripSetup = 137,
    kSetupNormal = 138,
    kSetupHighlighted = 139,
    kStripPlay = 140,
    kReadMeNormal = 141,
    kReadMeHighlighted = 142,
    kStripReadMe = 146,
    kPlayNormal = 147,
    kPlayHighlighted = 148,
};

} // namespace

GInstallDlg::GInstallDlg(Services s) : services(std::move(s)) {}

void GInstallDlg::OnInitDialog() {
    background.LoadResource(kBackground);
    palette.Create(background);
    const std::pair<CDIB*, int> pictures[] = {
        {&setupNormal, kSetupNormal},   {&setupHighlighted, kSetupHighlighted},
        {&playNormal, kPlayNormal},     {&playHighlighted, kPlayHighlighted},
        {&readMeNormal, kReadMeNormal}, {&readMeHighlighted, kReadMeHighlighted},
        {&exitNormal, kExitNormal},     {&exitHighlighted, kExitHighlighted},
        {&stripNeutral, kStripNeutral}, {&stripSetup, kStripSetup},
        {&stripPlay, kStripPlay},       {&stripReadMe, kStripReadMe},
        {&stripExit, kStripExit},
    };
    // A picture that fails to load keeps the 16 x 16 black square from its constructor, and the
    // dialog still works.
    for (const auto& [dib, id] : pictures)
        dib->LoadResource(id);

    // The plan is made once, here; a game installed while the window is open does not change the
    // button.
    plan = PlanFirstButton(services.appPaths, services.sourceDirectory, services.fileExists);
    installed = plan.installed;
    // The records and strip point at members of this object, so the dialog must not be copied or
    // moved from here on.
    firstButton = installed ? Picture{&playNormal, &playHighlighted, kFirstRect, 105, 370}
                            : Picture{&setupNormal, &setupHighlighted, kFirstRect, 105, 370};
    readMeButton = {&readMeNormal, &readMeHighlighted, kReadMeRect, 205, 370};
    exitButton = {&exitNormal, &exitHighlighted, kExitRect, 317, 425};
    strip = &stripNeutral;
}

// Shows every button in its normal state, whatever is highlighted, so it suits the first picture
// rather than a repaint in mid-use.
void GInstallDlg::OnPaint(Canvas& canvas) const {
    background.Draw(canvas, 0, 0);
    for (const Picture* button : {&firstButton, &readMeButton, &exitButton})
        button->normal->Draw(canvas, button->x, button->y);
    strip->Draw(canvas, kStripX, kStripY);
}

void GInstallDlg::Highlight(const Picture& picture, const CDIB* newStrip, Canvas& canvas) {
    strip = newStrip;
    picture.highlighted->Draw(canvas, picture.x, picture.y);
    strip->Draw(canvas, kStripX, kStripY);
    highlight = picture;
    // Lets the next move onto neutral ground put the neutral strip back.
    stripReset = false;
}

void GInstallDlg::OnMouseMove(int x, int y, Canvas& canvas) {
    // Restoring the old button comes before highlighting a new one, so at most one looks
    // highlighted. Moving from the first button at (150, 380) to (250, 380) redraws the first as
    // normal, then highlights the read-me button.
    if (highlight && !highlight->rect.Contains(x, y)) {
        // The record that stands for the neutral area has no pictures.
        if (highlight->normal)
            highlight->normal->Draw(canvas, highlight->x, highlight->y);
        highlight.reset();
    }
    const auto notHighlighted = [&](const Picture& p) {
        return !highlight || !SameRect(highlight->rect, p.rect);
    };
    if (kFirstRect.Contains(x, y) && notHighlighted(firstButton))
        Highlight(firstButton, installed ? &stripPlay : &stripSetup, canvas);
    if (kReadMeRect.Contains(x, y) && notHighlighted(readMeButton))
        Highlight(readMeButton, &stripReadMe, canvas);
    if (kExitRect.Contains(x, y) && notHighlighted(exitButton))
        Highlight(exitButton, &stripExit, canvas);
    // stripReset keeps the strip from being redrawn on each move over neutral ground. A point
    // below this area and off the exit button, such as (10, 430), changes nothing here, so the
    // strip keeps its last text.
    if (kNeutralArea.Contains(x, y) && !stripReset && !kFirstRect.Contains(x, y) &&
        !kReadMeRect.Contains(x, y)) {
        strip = &stripNeutral;
        strip->Draw(canvas, kStripX, kStripY);
        // The remembered highlight now stands for the neutral area, so leaving
        // it later only redraws the last button as it already is.
        if (!highlight)
            highlight = Picture{};
        highlight->rect = kNeutralArea;
        stripReset = true;
    }
}

GInstallDlg::Button GInstallDlg::ButtonAt(int x, int y) const {
    if (kFirstRect.Contains(x, y))
        return First;
    if (kReadMeRect.Contains(x, y))
        return ReadMe;
    if (kExitRect.Contains(x, y))
        return Exit;
    return None;
}

void GInstallDlg::OnLButtonDown(int x, int y) {
    pressed = ButtonAt(x, y);
}

bool GInstallDlg::OnLButtonUp(int x, int y) {
    // The press is cleared before anything else, so each one counts for a single release, even if
    // that release does nothing.
    const Button recorded = pressed;
    pressed = None;
    if (recorded == None || ButtonAt(x, y) != recorded)
        return false;
    switch (recorded) {
    case First:
        // The front end closes only if the program really started; otherwise it stays open for
        // another try.
        return !plan.program.empty() && services.start &&
               services.start(plan.program, plan.workingDirectory);
    case ReadMe: {
        // The read-me lies beside the front end, in the source directory.
        const std::string readMe = services.sourceDirectory + "/readme.txt";
        if (services.openReadMe && !services.openReadMe(readMe) && services.tell)
            services.tell("Nothing on this computer could open the read-me. Open the file " +
                          readMe + " with a text viewer.");
        return false;
    }
    case Exit:
        return true;
    case None:
        break;
    }
    return false;
}
