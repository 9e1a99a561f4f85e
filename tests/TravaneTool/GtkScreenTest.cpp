// The wizard on small screens with large fonts, on a virtual display of the
// screen's size without a window manager: the window stays inside the
// screen, every button of the wizard lies on it where the pointer reaches
// it, and the pages' controls stay apart inside the area that shows them,
// scrolled where the screen is too small for them.
#include <gtk/gtk.h>

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

bool Inside(const GdkRectangle& outer, const GdkRectangle& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string Text(const GdkRectangle& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " by " +
           std::to_string(r.height) + ")";
}

class GtkScreen : public ::testing::TestWithParam<Setting> {};

TEST_P(GtkScreen, EveryButtonIsOnTheScreenAndClickable)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    GdkRectangle screen{};
    gdk_monitor_get_geometry(gdk_display_get_monitor(gdk_display_get_default(), 0), &screen);
    ASSERT_EQ(screen.width, GetParam().width);
    ASSERT_EQ(screen.height, GetParam().height);
    g_object_set(
        gtk_settings_get_default(), "gtk-font-name", ("Sans " + std::to_string(GetParam().points)).c_str(), nullptr);
    ThreeTrackWizard wizard;
    GtkWizardView& view = wizard.view;
    GtkWidget* window = GTK_WIDGET(view.Window());

    auto check = [&](int index, int next) {
        return [&, index, next] {
            if (!Visible(window) || !Visible(view.PageWidget(index)) || !Visible(view.SheetControl(next))) return false;
            Settle();
            g_usleep(50000);
            Settle();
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
            // The page's controls: apart, and inside what its area scrolls.
            GtkWidget* page = view.PageWidget(index);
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
                    gtk_label_get_layout(GTK_LABEL(view.PageControl(2, 1015))), nullptr, &height);
                int x = 0, description = 0, instructions = 0;
                gtk_widget_translate_coordinates(view.PageControl(2, 1015), page, 0, 0, &x, &description);
                gtk_widget_translate_coordinates(view.PageControl(2, 1016), page, 0, 0, &x, &instructions);
                EXPECT_GE(instructions, description + height) << "the instructions run into the description's text";
            }
            std::cout << GetParam().width << "x" << GetParam().height << ", " << GetParam().points << " pt: sheet "
                      << Text(sheet) << ", scale " << view.Scale().x << " by " << view.Scale().y << std::endl;
            Click(view.SheetControl(next));
            return true;
        };
    };
    auto answer = [](int response) {
        return [response] {
            GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
            if (!box) return false;
            gtk_dialog_response(GTK_DIALOG(box), response);
            return true;
        };
    };
    Driver driver;
    driver.Add("step 1", check(0, ID_WIZNEXT));
    driver.Add("export done", answer(GTK_RESPONSE_OK));
    driver.Add("step 2", check(1, ID_WIZNEXT));
    driver.Add("registered?", answer(GTK_RESPONSE_YES));
    driver.Add("step 3", check(2, ID_WIZFINISH));
    driver.Start();
    wizard.Run();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
}

INSTANTIATE_TEST_SUITE_P(Screens, GtkScreen,
                         ::testing::Values(Setting{800, 600, 10}, Setting{800, 600, 14}, Setting{800, 600, 16},
                                           Setting{640, 480, 20}, Setting{1024, 768, 10}, Setting{1024, 768, 14},
                                           Setting{1024, 768, 16}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
                                    std::to_string(info.param.points) + "pt";
                         });

}  // namespace
