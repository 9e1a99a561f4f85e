// The wizard on small screens with large fonts, on a virtual display of the
// screen's size without a window manager: the window stays inside the
// screen, every button of the wizard lies on it where the pointer reaches
// it, and the pages' controls stay apart inside the area that shows them,
// scrolled where the screen is too small for them.
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "GtkWizardOnScreen.h"
#include "TestSupport.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TravaneToolTest;

namespace {

struct Setting {
    int width, height;  // the virtual display's, as the test is registered with
    int points;         // GTK's font size
};

// The widget whose window the pointer finds at (x, y) on the screen.
GtkWidget* WidgetAt(GtkWidget* any, int x, int y)
{
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(any)));
    gdk_device_warp(pointer, gtk_widget_get_screen(any), x, y);
    gdk_display_sync(gtk_widget_get_display(any));
    GdkWindow* found = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    gpointer widget = nullptr;
    if (found) gdk_window_get_user_data(found, &widget);
    return static_cast<GtkWidget*>(widget);
}

// A widget's rectangle on the screen.
GdkRectangle OnScreen(GtkWidget* widget)
{
    GtkAllocation a{};
    gtk_widget_get_allocation(widget, &a);
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0, y = 0, originX = 0, originY = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return GdkRectangle{originX + x, originY + y, a.width, a.height};
}

// The virtual display's one monitor.
GdkRectangle ScreenGeometry()
{
    GdkRectangle screen{};
    gdk_monitor_get_geometry(gdk_display_get_monitor(gdk_display_get_default(), 0), &screen);
    return screen;
}

// The line above the wizard's buttons has the margins of the line under the
// step's title, as far as the pages' area shows that one.
void ExpectButtonsLineUnderTheTitlesLine(GtkWizardView& view, int index)
{
    GdkRectangle area = OnScreen(gtk_widget_get_parent(gtk_widget_get_parent(view.PageWidget(index))));
    GdkRectangle title = OnScreen(view.PageControl(index, IDC_TITLE_LINE)),
                 line = OnScreen(view.SheetControl(kSheetEtchedLine));
    EXPECT_EQ(line.x, std::max(title.x, area.x)) << "the line " << Text(line) << ", under the title " << Text(title);
    EXPECT_EQ(line.x + line.width, std::min(title.x + title.width, area.x + area.width))
        << "the line " << Text(line) << ", under the title " << Text(title);
}

// The pages' area takes the room down to the line above the wizard's buttons
// (less the gap of 7 pixels at the sheet's scale that the template leaves
// between them), and it scrolls only where the page's controls reach further
// than it shows: a scroll bar is drawn, and its adjustment lets the page
// move, only then.
void ExpectScrollBarOnlyWhereNeeded(GtkWizardView& view, int index)
{
    GtkWidget* page = view.PageWidget(index);
    GtkWidget* holder = gtk_widget_get_parent(page);
    GtkWidget* area = gtk_widget_get_parent(holder);
    const GdkRectangle shows = OnScreen(area), line = OnScreen(view.SheetControl(kSheetEtchedLine));
    EXPECT_GE(shows.y + shows.height, line.y - ScaleCoordinate(7, view.Scale().y) - 1)
        << "the pages' area " << Text(shows) << " leaves room unused above the line " << Text(line);
    int reach = 0;
    GList* controls = gtk_container_get_children(GTK_CONTAINER(page));
    for (GList* item = controls; item; item = item->next) {
        GtkWidget* control = GTK_WIDGET(item->data);
        if (!gtk_widget_get_visible(control)) continue;
        int x = 0, y = 0;
        gtk_widget_translate_coordinates(control, holder, 0, 0, &x, &y);
        GtkAdjustment* scrolled = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(holder));
        reach = std::max(
            reach, y + static_cast<int>(gtk_adjustment_get_value(scrolled)) + gtk_widget_get_allocated_height(control));
    }
    g_list_free(controls);
    const int height = gtk_widget_get_allocated_height(holder);
    if (reach > height) return;
    GtkAdjustment* vertical = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(holder));
    EXPECT_LE(gtk_adjustment_get_upper(vertical) - gtk_adjustment_get_lower(vertical),
              gtk_adjustment_get_page_size(vertical))
        << "the page scrolls though its controls reach " << reach << " of the " << height << " shown";
    EXPECT_FALSE(gtk_widget_get_mapped(gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(area))))
        << "a scroll bar is drawn though the page's controls reach " << reach << " of the " << height << " shown";
}

class GtkScreen : public ::testing::TestWithParam<Setting> {};

TEST_P(GtkScreen, EveryButtonIsOnTheScreenAndClickable)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    GdkRectangle screen = ScreenGeometry();
    ASSERT_EQ(screen.width, GetParam().width);
    ASSERT_EQ(screen.height, GetParam().height);
    g_object_set(
        gtk_settings_get_default(), "gtk-font-name", ("Sans " + std::to_string(GetParam().points)).c_str(), nullptr);
    ThreeTrackWizard wizard;
    GtkWizardView& view = wizard.view;
    GtkWidget* window = GTK_WIDGET(view.Window());

    // On step 1 the folder browser is opened first: it fits the screen too.
    // Between the click and the browser's showing, a step runs no events: the
    // click is queued, and were it run inside a step, the browser's own loop
    // would run there, where the driver's timer cannot answer it.
    bool browsed = false, clicked = false;
    std::chrono::steady_clock::time_point browserShown;
    auto check = [&](int index, int next) {
        return [&, index, next] {
            if (index == 0 && !browsed) {
                GtkWidget* browser = Browser();
                if (!browser) {
                    if (clicked || !wizard.Shown(index, next)) return false;
                    if (!FindWindow(GTK_TYPE_MESSAGE_DIALOG)) {
                        Click(view.PageControl(0, IDC_BROWSE));
                        clicked = true;
                    }
                    browserShown = std::chrono::steady_clock::now();
                    return false;
                }
                SCOPED_TRACE("step 1");
                if (!gtk_widget_get_mapped(browser)) return false;
                Settle();
                // It fits itself again as its folder's list fills, in a moment:
                // it is given far longer than that, whatever the machine's load.
                GdkRectangle place = OnScreen(browser);
                if (!Inside(screen, place) &&
                    std::chrono::steady_clock::now() - browserShown < std::chrono::seconds(30))
                    return false;
                EXPECT_TRUE(Inside(screen, place)) << "the folder browser at " << Text(place);
                std::cout << "folder browser " << Text(place) << std::endl;
                gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
                browsed = true;
                return false;
            }
            if (!wizard.Shown(index, next)) return false;
            SCOPED_TRACE("step " + std::to_string(index + 1));
            GdkRectangle sheet = OnScreen(window);
            EXPECT_TRUE(Inside(screen, sheet)) << "the sheet at " << Text(sheet);
            for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL}) {
                GtkWidget* button = view.SheetControl(id);
                if (!Visible(button)) continue;
                GdkRectangle place = OnScreen(button);
                EXPECT_TRUE(Inside(screen, place)) << "button " << id << " at " << Text(place);
                EXPECT_EQ(WidgetAt(window, place.x + place.width / 2, place.y + place.height / 2), button)
                    << "button " << id << " at " << Text(place) << " is not under the pointer at its centre";
            }
            ExpectButtonsLineUnderTheTitlesLine(view, index);
            GtkWidget* page = view.PageWidget(index);
            // The page's controls: apart, and inside what its area scrolls.
            GtkAllocation pageBox{};
            gtk_widget_get_allocation(page, &pageBox);
            std::vector<std::pair<std::string, GtkAllocation>> controls;
            GList* children = gtk_container_get_children(GTK_CONTAINER(page));
            for (GList* item = children; item; item = item->next) {
                GtkWidget* control = GTK_WIDGET(item->data);
                if (!gtk_widget_is_visible(control)) continue;
                GtkAllocation a{};
                gtk_widget_get_allocation(control, &a);
                int x = 0, y = 0;
                gtk_widget_translate_coordinates(control, page, 0, 0, &x, &y);
                controls.push_back(
                    {gtk_buildable_get_name(GTK_BUILDABLE(control)), GtkAllocation{x, y, a.width, a.height}});
                EXPECT_TRUE(Inside(GdkRectangle{0, 0, pageBox.width, pageBox.height}, controls.back().second))
                    << controls.back().first << " at " << Text(controls.back().second);
            }
            g_list_free(children);
            for (std::size_t i = 0; i < controls.size(); ++i)
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    // Step 3's description holds the instructions below its text.
                    if (controls[i].first + controls[j].first == "c1015c1016" ||
                        controls[i].first + controls[j].first == "c1016c1015")
                        continue;
                    EXPECT_FALSE(gdk_rectangle_intersect(&controls[i].second, &controls[j].second, nullptr))
                        << controls[i].first << " " << Text(controls[i].second) << " overlaps " << controls[j].first
                        << " " << Text(controls[j].second);
                }
            if (index == 2) {
                int height = 0;
                pango_layout_get_pixel_size(
                    gtk_label_get_layout(GTK_LABEL(view.PageControl(2, IDC_STEP_TEXT))), nullptr, &height);
                int x = 0, description = 0, instructions = 0;
                gtk_widget_translate_coordinates(view.PageControl(2, IDC_STEP_TEXT), page, 0, 0, &x, &description);
                gtk_widget_translate_coordinates(view.PageControl(2, IDC_CHECK_TEXT), page, 0, 0, &x, &instructions);
                EXPECT_GE(instructions, description + height) << "the instructions run into the description's text";
            }
            ExpectScrollBarOnlyWhereNeeded(view, index);
            std::cout << GetParam().width << "x" << GetParam().height << ", " << GetParam().points << " pt: sheet "
                      << Text(sheet) << ", scale " << view.Scale().x << " by " << view.Scale().y << std::endl;
            Click(view.SheetControl(next));
            return true;
        };
    };
    wizard.Walk(check);
}

INSTANTIATE_TEST_SUITE_P(Screens, GtkScreen,
                         ::testing::Values(Setting{800, 600, 10}, Setting{800, 600, 14}, Setting{800, 600, 16},
                                           Setting{640, 480, 20}, Setting{1024, 768, 10}, Setting{1024, 768, 14},
                                           Setting{1024, 768, 16}, Setting{1920, 1080, 10}, Setting{1920, 1080, 16}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
                                    std::to_string(info.param.points) + "pt";
                         });

}  // namespace

namespace {

// The bounding box of the pixels that are not transparent, within area of an
// ARGB32 surface or of a picture with alpha.
GdkRectangle Opaque(const unsigned char* pixels, int stride, int alphaOffset, int step, const GdkRectangle& area)
{
    int left = area.x + area.width, top = area.y + area.height, right = area.x, bottom = area.y;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (pixels[y * stride + x * step + alphaOffset] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    return GdkRectangle{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

double Aspect(const GdkRectangle& r) { return r.height ? static_cast<double>(r.width) / r.height : 0; }

struct Narrowed {
    LANGID language;
    const char* name;
    const char* locale;
};

class GtkNarrowed : public ::testing::TestWithParam<Narrowed> {};

// Narrowed to fit a screen of 800 by 600 at 16 points: the pages spread over
// the window's width, a text that fits it shows in one line rather than wrap
// in a part of the page, Browse ends where the folder field does, and the
// step pictures keep their aspect.
TEST_P(GtkNarrowed, TextsTakeThePagesWidthAndPicturesKeepTheirAspect)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", GetParam().locale, 1);
    if (!InitGtk(nullptr, nullptr, GetParam().language)) GTEST_SKIP() << "no display";
    GdkRectangle screen = ScreenGeometry();
    ASSERT_EQ(screen.width, 800);
    g_object_set(gtk_settings_get_default(), "gtk-font-name", "Sans 16", nullptr);
    ThreeTrackWizard wizard(GetParam().language);
    GtkWizardView& view = wizard.view;

    auto check = [&](int index, int next) {
        return [&, index, next] {
            if (!wizard.Shown(index, next)) return false;
            SCOPED_TRACE("step " + std::to_string(index + 1));
            GtkWidget* page = view.PageWidget(index);
            GdkRectangle area = OnScreen(gtk_widget_get_parent(gtk_widget_get_parent(page)));  // the scrolled area
            GdkRectangle sheet = OnScreen(GTK_WIDGET(view.Window()));
            EXPECT_GE(area.x + area.width, sheet.x + sheet.width * 19 / 20) << "the pages' area " << Text(area);

            // A heading that fits the page's width is one line.
            GtkLabel* heading = GTK_LABEL(view.PageControl(index, IDC_STEP_TITLE));
            PangoLayout* unwrapped = gtk_widget_create_pango_layout(GTK_WIDGET(heading), gtk_label_get_text(heading));
            int width = 0;
            pango_layout_get_pixel_size(unwrapped, &width, nullptr);
            g_object_unref(unwrapped);
            if (width <= area.width * 4 / 5) {
                EXPECT_EQ(pango_layout_get_line_count(gtk_label_get_layout(heading)), 1) << width << " wide";
            }
            ExpectButtonsLineUnderTheTitlesLine(view, index);
            if (index == 0) {
                EXPECT_EQ(
                    pango_layout_get_line_count(gtk_label_get_layout(GTK_LABEL(view.PageControl(0, IDC_SAVE_IN)))), 1);
                GdkRectangle field = OnScreen(view.PageControl(0, IDC_FOLDER)),
                             browse = OnScreen(view.PageControl(0, IDC_BROWSE));
                EXPECT_EQ(browse.x + browse.width, field.x + field.width) << Text(browse) << " under " << Text(field);
            }

            // The picture as the page draws it, against the picture itself.
            GtkAllocation box{};
            gtk_widget_get_allocation(page, &box);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
            cairo_t* cr = cairo_create(surface);
            gtk_widget_draw(page, cr);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            Rect place = view.PicturePlace(index);
            GdkRectangle drawn = Opaque(cairo_image_surface_get_data(surface),
                                        cairo_image_surface_get_stride(surface),
                                        G_BYTE_ORDER == G_LITTLE_ENDIAN ? 3 : 0,
                                        4,
                                        GdkRectangle{place.left, place.top, place.Width(), place.Height()});
            cairo_surface_destroy(surface);
            const int pictures[] = {136, 135, 132};
            GdkPixbuf* picture = LoadPicture("pictures/" + std::to_string(pictures[index]) + ".bmp", true);
            if (!picture) {
                ADD_FAILURE() << "no picture " << pictures[index];
                return true;
            }
            GdkRectangle own =
                Opaque(gdk_pixbuf_get_pixels(picture),
                       gdk_pixbuf_get_rowstride(picture),
                       3,
                       4,
                       GdkRectangle{0, 0, gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture)});
            g_object_unref(picture);
            EXPECT_NEAR(Aspect(drawn), Aspect(own), Aspect(own) * 0.03)
                << "drawn " << Text(drawn) << ", own " << Text(own);
            std::cout << GetParam().name << " step " << index + 1 << ": pages' area " << Text(area)
                      << ", picture drawn " << Text(drawn) << " of " << Text(own) << std::endl;
            Click(view.SheetControl(next));
            return true;
        };
    };
    wizard.Walk(check);
}

INSTANTIATE_TEST_SUITE_P(
    Narrow, GtkNarrowed,
    ::testing::Values(Narrowed{kEnglish, "en", "en_US.UTF-8"}, Narrowed{kGerman, "de", "de_DE.UTF-8"},
                      Narrowed{kFrench, "fr", "fr_FR.UTF-8"}, Narrowed{kJapanese, "ja", "ja_JP.UTF-8"}),
    // The screen (WIDTHxHEIGHT) that the test runs on, and the language.
    [](const ::testing::TestParamInfo<Narrowed>& info) { return std::string("800x600_") + info.param.name; });

}  // namespace
