// Dialog geometry without a toolkit: logical pixels scaled to the font in
// use, and controls reflowed to the sizes that the theme needs.
#include <gtest/gtest.h>

#include "DialogLayout.h"

using namespace TravaneTool;

namespace {

TEST(DialogScale, FromTheFontsCharacterSizeNeverBelowOne)
{
    const struct {
        double width, height;
        DialogScale expected;
    } cases[] = {
        {6.0, 13.0, {1.0, 1.0}},     // the reference font
        {5.0, 11.0, {1.0, 1.0}},     // smaller: the tables as they are
        {7.5, 16.25, {1.25, 1.25}},  // larger
        {9.0, 12.0, {1.5, 1.0}},     // wider only
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleForFont(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(DialogScale, RectanglesThatShareAnEdgeStillShareIt)
{
    // Back and Next side by side, and Cancel apart, at 1.3.
    DialogScale scale{1.3, 1.3};
    Rect back = ScaleRect(Rect{422, 407, 497, 430}, scale);
    Rect next = ScaleRect(Rect{497, 407, 572, 430}, scale);
    Rect cancel = ScaleRect(Rect{579, 407, 654, 430}, scale);
    EXPECT_EQ(back, (Rect{549, 529, 646, 559}));
    EXPECT_EQ(next, (Rect{646, 529, 744, 559}));
    EXPECT_EQ(cancel, (Rect{753, 529, 850, 559}));
    EXPECT_EQ(ScaleRect(Rect{0, 0, 661, 441}, DialogScale{}), (Rect{0, 0, 661, 441}));
    EXPECT_EQ(ScaleRect(Rect{0, 0, 661, 441}, DialogScale{1.5, 1.25}), (Rect{0, 0, 992, 551}));
}

TEST(DialogReflow, NothingMovesWhenEverythingFits)
{
    std::vector<FlowItem> items{{Rect{10, 10, 100, 30}, Size{50, 20}}, {Rect{10, 40, 100, 60}, Size{}}};
    Reflowed flow = ReflowDialog(items, Size{120, 80});
    EXPECT_EQ(flow.rects, (std::vector<Rect>{items[0].rect, items[1].rect}));
    EXPECT_EQ(flow.window, (Size{120, 80}));
}

// Step 1's folder field, its Browse button below it, and the check box to
// their left: the field grows to the theme's 34 pixels.
TEST(DialogReflow, ATallerFieldPushesTheButtonBelowIt)
{
    std::vector<FlowItem> items{
        {Rect{299, 275, 625, 296}, Size{150, 34}},  // field
        {Rect{501, 302, 625, 323}, Size{80, 34}},   // Browse, below the field
        {Rect{12, 262, 266, 289}, Size{200, 20}},   // check box, beside both
    };
    Reflowed flow = ReflowDialog(items, Size{630, 330});
    EXPECT_EQ(flow.rects[0], (Rect{299, 275, 625, 309}));
    EXPECT_EQ(flow.rects[1], (Rect{501, 315, 625, 349}));  // 13 down, then 13 taller
    EXPECT_EQ(flow.rects[2], (Rect{12, 262, 266, 289}));
    EXPECT_EQ(flow.window, (Size{630, 356}));  // the 7 pixels below Browse kept
}

// The wizard's buttons: Back needs 81 pixels of its 75.
TEST(DialogReflow, AWiderButtonPushesItsRightNeighbours)
{
    std::vector<FlowItem> items{
        {Rect{7, 396, 654, 398}, Size{}},          // etched line, above
        {Rect{422, 407, 497, 430}, Size{81, 23}},  // Back
        {Rect{497, 407, 572, 430}, Size{70, 23}},  // Next
        {Rect{579, 407, 654, 430}, Size{70, 23}},  // Cancel
        {Rect{100, 407, 200, 430}, Size{90, 23}},  // something left of Back
        {Rect{500, 380, 600, 390}, Size{90, 10}},  // above the buttons: not beside them
    };
    Reflowed flow = ReflowDialog(items, Size{661, 441});
    EXPECT_EQ(flow.rects[1], (Rect{422, 407, 503, 430}));
    EXPECT_EQ(flow.rects[2], (Rect{503, 407, 578, 430}));
    EXPECT_EQ(flow.rects[3], (Rect{585, 407, 660, 430}));
    EXPECT_EQ(flow.rects[4], items[4].rect);
    EXPECT_EQ(flow.rects[5], items[5].rect);
    EXPECT_EQ(flow.window, (Size{667, 441}));  // the 7 pixels right of Cancel kept
}

// Step 3's top: the heading wraps to two lines, and pushes the etched line,
// the description and, inside the description's rectangle, the
// instructions; the instructions wrap to one more line, and the description
// grows to keep them inside, pushing the picture.
TEST(DialogReflow, AWrappingHeadingPushesTheLineAndTheTextsBelow)
{
    std::vector<FlowItem> items{
        {Rect{0, 0, 602, 15}, Size{0, 34}},    // heading: two lines
        {Rect{0, 18, 628, 20}, Size{600, 1}},  // etched line
        {Rect{7, 24, 618, 79}, Size{0, 17}},   // description
        {Rect{7, 39, 618, 79}, Size{0, 51}},   // instructions, inside the description
        {Rect{2, 80, 634, 239}, Size{}},       // picture
    };
    Reflowed flow = ReflowDialog(items, Size{630, 320});
    EXPECT_EQ(flow.rects[0], (Rect{0, 0, 602, 34}));
    EXPECT_EQ(flow.rects[1], (Rect{0, 37, 628, 39}));
    EXPECT_EQ(flow.rects[2], (Rect{7, 43, 618, 109}));  // 19 down, held 51 + 15 of instructions
    EXPECT_EQ(flow.rects[3], (Rect{7, 58, 618, 109}));
    EXPECT_EQ(flow.rects[4], (Rect{2, 110, 634, 269}));
    EXPECT_EQ(flow.window, (Size{634, 350}));  // the picture reaches past the page
}

TEST(DialogReflow, TheWindowGrowsToContainWithItsMargins)
{
    // A dialog of a text, a bar and a button, with 10 and 13 pixels of
    // margin; the button grows to 34 by 90.
    std::vector<FlowItem> items{
        {Rect{9, 11, 335, 42}, Size{0, 17}},
        {Rect{9, 42, 335, 53}, Size{150, 6}},
        {Rect{134, 65, 209, 88}, Size{90, 34}},
    };
    Reflowed flow = ReflowDialog(items, Size{345, 101});
    EXPECT_EQ(flow.rects[2], (Rect{134, 65, 224, 99}));
    EXPECT_EQ(flow.window, (Size{345, 112}));
    // A control wider than the window: the window takes it, with the margin.
    flow = ReflowDialog({{Rect{9, 11, 335, 42}, Size{400, 31}}}, Size{345, 101});
    EXPECT_EQ(flow.window, (Size{419, 101}));
}

// A dialog whose size follows the scale as the sheet's does: 661 by 441 at
// 1, with controls that the theme never draws smaller than 300 by 200.
Size SheetAt(DialogScale scale)
{
    return Size{std::max(300, static_cast<int>(661 * scale.x)), std::max(200, static_cast<int>(441 * scale.y))};
}

TEST(DialogFit, TheFontsScaleWhereItFitsElseTheLargestThatDoes)
{
    const struct {
        DialogScale font;
        Size available;
        DialogScale expected;  // to within a pixel's worth
    } cases[] = {
        {{1.35, 1.31}, {1024, 768}, {1.35, 1.31}},        // fits as it is
        {{1.35, 1.31}, {800, 600}, {800 / 661.0, 1.31}},  // only too wide
        {{2.0, 2.0}, {800, 600}, {800 / 661.0, 600 / 441.0}},
        {{2.0, 2.0}, {200, 100}, {0.5, 0.5}},  // not even the smallest fits
    };
    for (const auto& c : cases) {
        int measured = 0;
        DialogScale fitted = FitScale(
            c.font,
            [&](DialogScale scale) {
                ++measured;
                return SheetAt(scale);
            },
            c.available);
        EXPECT_NEAR(fitted.x, c.expected.x, 1.0 / 661) << c.available.width << "x" << c.available.height;
        EXPECT_NEAR(fitted.y, c.expected.y, 1.0 / 441) << c.available.width << "x" << c.available.height;
        EXPECT_LE(fitted.x, c.font.x);
        EXPECT_LE(fitted.y, c.font.y);
        Size size = SheetAt(fitted);
        if (c.expected.x > 0.5) {
            EXPECT_LE(size.width, c.available.width);
        }
        if (c.expected.y > 0.5) {
            EXPECT_LE(size.height, c.available.height);
        }
        EXPECT_LT(measured, 40);
    }
}

// The sheet's pages' area, the etched line across it, and the button row
// below, in a window 100 pixels too wide and 50 too high for its screen.
TEST(DialogFit, ThePagesAreaScrollsAndTheButtonsStayOnTheScreen)
{
    Reflowed flow;
    flow.rects = {
        Rect{10, 10, 900, 600},    // pages' area
        Rect{10, 610, 900, 612},   // etched line
        Rect{600, 620, 700, 650},  // Next
        Rect{710, 620, 810, 650},  // Cancel
    };
    flow.window = Size{920, 660};
    Reflowed fitted = FitReflowed(flow, 0, Size{820, 610});
    EXPECT_EQ(fitted.rects[0], (Rect{10, 10, 800, 550}));
    EXPECT_EQ(fitted.rects[1], (Rect{10, 560, 800, 562}));
    EXPECT_EQ(fitted.rects[2], (Rect{500, 570, 600, 600}));
    EXPECT_EQ(fitted.rects[3], (Rect{610, 570, 710, 600}));
    EXPECT_EQ(fitted.window, (Size{820, 610}));

    // Buttons that would leave the area's left edge move only as far as it.
    flow.rects[2] = Rect{60, 620, 160, 650};
    fitted = FitReflowed(flow, 0, Size{820, 610});
    EXPECT_EQ(fitted.rects[2], (Rect{10, 570, 110, 600}));
    EXPECT_EQ(fitted.rects[3], (Rect{660, 570, 760, 600}));
    EXPECT_EQ(fitted.window, (Size{820, 610}));

    // A window that fits stays as it is.
    fitted = FitReflowed(flow, 0, Size{920, 660});
    EXPECT_EQ(fitted.rects, flow.rects);
    EXPECT_EQ(fitted.window, flow.window);
}

// The buttons' row, with the font's wide words, is 90 pixels too wide for
// the screen while the pages' area fits: the row moves left, the area keeps
// its width.
TEST(DialogFit, AButtonRowTooWideMovesLeftAndLeavesTheAreaItsWidth)
{
    Reflowed flow;
    flow.rects = {
        Rect{10, 10, 600, 400},    // pages' area
        Rect{10, 410, 600, 412},   // etched line
        Rect{400, 420, 520, 450},  // Back
        Rect{520, 420, 640, 450},  // Next
        Rect{650, 420, 770, 450},  // Cancel
    };
    flow.window = Size{790, 460};
    Reflowed fitted = FitReflowed(flow, 0, Size{700, 460});
    EXPECT_EQ(fitted.rects[0], (Rect{10, 10, 600, 400}));
    EXPECT_EQ(fitted.rects[1], (Rect{10, 410, 600, 412}));
    EXPECT_EQ(fitted.rects[2], (Rect{310, 420, 430, 450}));
    EXPECT_EQ(fitted.rects[3], (Rect{430, 420, 550, 450}));
    EXPECT_EQ(fitted.rects[4], (Rect{560, 420, 680, 450}));
    EXPECT_EQ(fitted.window, (Size{700, 460}));
}

// The sheet at a large font: the line above the buttons starts a little
// right of the pages' area and ends before the buttons' row, which is 109
// pixels too wide for the screen. The row moves left as a whole, beyond where
// the line starts; the line, a row of its own that fits, only moves up.
TEST(DialogFit, AButtonRowMovesLeftPastAShorterLineAboveIt)
{
    Reflowed flow;
    flow.rects = {
        Rect{4, 4, 636, 537},      // pages' area
        Rect{57, 569, 327, 570},   // etched line
        Rect{568, 575, 745, 617},  // Cancel
        Rect{211, 575, 368, 617},  // Back
        Rect{368, 575, 564, 617},  // Next
    };
    flow.window = Size{749, 621};
    Reflowed fitted = FitReflowed(flow, 0, Size{640, 480});
    EXPECT_EQ(fitted.rects[0], (Rect{4, 4, 636, 396}));
    EXPECT_EQ(fitted.rects[1], (Rect{57, 428, 327, 429}));
    EXPECT_EQ(fitted.rects[2], (Rect{459, 434, 636, 476}));
    EXPECT_EQ(fitted.rects[3], (Rect{102, 434, 259, 476}));
    EXPECT_EQ(fitted.rects[4], (Rect{259, 434, 455, 476}));
    EXPECT_EQ(fitted.window, (Size{640, 480}));
}

// The sheet's pages' area, the etched line across it, and Back, Next and
// Cancel below, in a window 520 by 360 with margins of 10, on screens
// narrower than the row of buttons once it has moved as far left as the
// area's left edge: the buttons that do not fit move to a line below, the
// lines end where the row would (at the window's margin), keep the gaps
// between their buttons, and lie apart by the row's 10-pixel gap; the window
// grows by as much in height, and the area gives up what the screen lacks.
TEST(DialogFit, AButtonRowStillTooWideWrapsToLinesBelow)
{
    const std::vector<Rect> sheet{
        Rect{10, 10, 400, 300},    // pages' area
        Rect{10, 310, 400, 312},   // etched line
        Rect{200, 320, 300, 350},  // Back
        Rect{300, 320, 400, 350},  // Next, beside Back
        Rect{410, 320, 510, 350},  // Cancel, 10 apart
    };
    const struct {
        const char* what;
        Size available;
        std::vector<Rect> expected;
        Size window;
    } cases[] = {
        {"the row moved left ends just at the margin: one line",
         {350, 400},
         {{10, 10, 340, 300}, {10, 310, 340, 312}, {30, 320, 130, 350}, {130, 320, 230, 350}, {240, 320, 340, 350}},
         {350, 360}},
        {"Cancel on a second line, the window 40 higher",
         {300, 400},
         {{10, 10, 290, 300}, {10, 310, 290, 312}, {90, 320, 190, 350}, {190, 320, 290, 350}, {190, 360, 290, 390}},
         {300, 400}},
        {"Cancel on a second line, the area 20 lower for a screen 380 high",
         {300, 380},
         {{10, 10, 290, 280}, {10, 290, 290, 292}, {90, 300, 190, 330}, {190, 300, 290, 330}, {190, 340, 290, 370}},
         {300, 380}},
        {"a line for each button, the area 40 lower",
         {200, 400},
         {{10, 10, 190, 260}, {10, 270, 190, 272}, {90, 280, 190, 310}, {90, 320, 190, 350}, {90, 360, 190, 390}},
         {200, 400}},
        {"buttons wider than the screen start at the area's left edge",
         {90, 400},
         {{10, 10, 80, 260}, {10, 270, 80, 272}, {10, 280, 110, 310}, {10, 320, 110, 350}, {10, 360, 110, 390}},
         {120, 400}},
    };
    for (const auto& c : cases) {
        Reflowed flow;
        flow.rects = sheet;
        flow.window = Size{520, 360};
        Reflowed fitted = FitReflowed(flow, 0, c.available);
        EXPECT_EQ(fitted.rects, c.expected) << c.what;
        EXPECT_EQ(fitted.window, c.window) << c.what;
    }
}

// A text below the row of buttons: where Cancel moves to a line below, the
// text moves down by the 40 pixels that the row grew, and the area gives up
// the 20 that the screen lacks.
TEST(DialogFit, WhatLiesBelowARowThatWrapsMovesDown)
{
    Reflowed flow;
    flow.rects = {
        Rect{10, 10, 400, 300},    // pages' area
        Rect{200, 310, 300, 340},  // Back
        Rect{300, 310, 400, 340},  // Next
        Rect{410, 310, 510, 340},  // Cancel
        Rect{10, 350, 200, 370},   // a text below them
    };
    flow.window = Size{520, 380};
    Reflowed fitted = FitReflowed(flow, 0, Size{300, 400});
    EXPECT_EQ(
        fitted.rects,
        (std::vector<Rect>{
            {10, 10, 290, 280}, {90, 290, 190, 320}, {190, 290, 290, 320}, {190, 330, 290, 360}, {10, 370, 200, 390}}));
    EXPECT_EQ(fitted.window, (Size{300, 400}));
}

// Step 3's description holds the instructions below its first line: when
// it wraps to a second line of 17 pixels, they move down by that much, and
// the description grows to keep them inside.
TEST(DialogReflow, ATextThatWrapsPushesTheControlItHoldsBelowItsLines)
{
    std::vector<FlowItem> items{
        {Rect{7, 24, 618, 79}, Size{0, 34}},  // description, two lines
        {Rect{7, 39, 618, 79}, Size{0, 36}},  // instructions, two lines
        {Rect{2, 80, 634, 239}, Size{}},      // picture
    };
    Reflowed flow = ReflowDialog(items, Size{}, 17);
    EXPECT_EQ(flow.rects[1], (Rect{7, 56, 618, 96}));
    EXPECT_EQ(flow.rects[0], (Rect{7, 24, 618, 96}));
    EXPECT_EQ(flow.rects[2], (Rect{2, 97, 634, 256}));
    // One line: nothing moves.
    items[0].natural.height = 17;
    flow = ReflowDialog(items, Size{}, 17);
    EXPECT_EQ(flow.rects[1], items[1].rect);
    EXPECT_EQ(flow.rects[2], items[2].rect);
}

}  // namespace
