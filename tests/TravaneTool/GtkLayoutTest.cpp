// The wizard's steps and the progress dialog as GTK allocates them on a
// virtual display, at the font sizes that users pick (set as GTK's font): no
// control overlaps another, and none reaches outside its window.
//
// One pair of controls is nested on purpose: on step 3 the rectangle of the
// description (1015) holds that of the instructions (1016), which start on
// the line below the description's text. The nested one must stay inside;
// every other pair must be apart.
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <ostream>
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

struct Placed {
    std::string name;
    GdkRectangle box;  // in its toplevel's coordinates
};

bool operator==(const Placed& a, const Placed& b)
{
    return a.name == b.name && a.box.x == b.box.x && a.box.y == b.box.y && a.box.width == b.box.width &&
           a.box.height == b.box.height;
}

std::ostream& operator<<(std::ostream& out, const Placed& p)
{
    return out << p.name << " (" << p.box.x << ", " << p.box.y << ", " << p.box.width << " by " << p.box.height << ")";
}

std::string NameOf(GtkWidget* control, const std::string& fallback)
{
    const char* name = GTK_IS_BUILDABLE(control) ? gtk_buildable_get_name(GTK_BUILDABLE(control)) : nullptr;
    return name ? name : fallback;
}

// A control's allocation in its toplevel's coordinates.
Placed Allocated(GtkWidget* control, const std::string& name)
{
    GtkAllocation allocation{};
    gtk_widget_get_allocation(control, &allocation);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(control, gtk_widget_get_toplevel(control), 0, 0, &x, &y);
    return Placed{name, GdkRectangle{x, y, allocation.width, allocation.height}};
}

// The visible controls of a fixed container. The page draws its hidden
// picture control's bitmap in that control's place, so the picture counts
// where it is placed.
void AddFixedControls(GtkWidget* fixed, std::vector<Placed>& placed)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* item = children; item; item = item->next) {
        GtkWidget* control = GTK_WIDGET(item->data);
        std::string name = NameOf(control, "control");
        if (gtk_widget_is_visible(control)) {
            placed.push_back(Allocated(control, name));
        } else if (GTK_IS_DRAWING_AREA(control)) {
            int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0;
            gtk_container_child_get(GTK_CONTAINER(fixed), control, "x", &x, "y", &y, nullptr);
            gtk_widget_get_size_request(control, &width, &height);
            gtk_widget_translate_coordinates(fixed, gtk_widget_get_toplevel(fixed), 0, 0, &left, &top);
            placed.push_back(Placed{name + " (picture)", GdkRectangle{left + x, top + y, width, height}});
        }
    }
    g_list_free(children);
}

bool Contains(const GdkRectangle& outer, const GdkRectangle& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Fails on every control outside window and every two that overlap, but for
// a nested pair (outer, inner) where outer holds inner whole.
void ExpectApartAndInside(GtkWidget* window, const std::vector<Placed>& controls,
                          const std::vector<std::pair<std::string, std::string>>& nested = {})
{
    GdkRectangle bounds{0, 0, gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window)};
    for (const Placed& control : controls)
        EXPECT_TRUE(Contains(bounds, control.box))
            << control << " reaches outside its window of " << bounds.width << " by " << bounds.height;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Placed &a = controls[i], &b = controls[j];
            if (!gdk_rectangle_intersect(&a.box, &b.box, nullptr)) continue;
            bool allowed = std::any_of(nested.begin(), nested.end(), [&](const auto& pair) {
                return (pair == std::pair(a.name, b.name) && Contains(a.box, b.box)) ||
                       (pair == std::pair(b.name, a.name) && Contains(b.box, a.box));
            });
            EXPECT_TRUE(allowed) << a << " overlaps " << b;
        }
}

// GTK allocates in its layout phase, at the display's next frame: the
// controls as collect finds them once they stay the same over a few frames.
std::vector<Placed> Settled(const std::function<std::vector<Placed>()>& collect)
{
    std::vector<Placed> last = collect();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int same = 0; same < 3 && std::chrono::steady_clock::now() < deadline;) {
        Settle();
        g_usleep(20000);
        Settle();
        std::vector<Placed> now = collect();
        if (now == last) {
            ++same;
        } else {
            same = 0;
            last = std::move(now);
        }
    }
    return last;
}

// The sheet's visible controls and those of its page index.
std::vector<Placed> WizardControls(GtkWizardView& view, int index)
{
    std::vector<Placed> placed;
    const struct {
        int id;
        const char* name;
    } sheet[] = {{kSheetEtchedLine, "etched line"},
                 {ID_WIZBACK, "Back"},
                 {ID_WIZNEXT, "Next"},
                 {ID_WIZFINISH, "Finish"},
                 {IDCANCEL, "Cancel"}};
    for (const auto& control : sheet)
        if (Visible(view.SheetControl(control.id)))
            placed.push_back(Allocated(view.SheetControl(control.id), control.name));
    AddFixedControls(view.PageWidget(index), placed);
    return placed;
}

struct Setting {
    const char* font;
    const char* language;  // GTK's own words (the buttons') in this language
};

class GtkLayout : public ::testing::TestWithParam<Setting> {};

TEST_P(GtkLayout, ControlsAreApartAndInsideTheirWindows)
{
    if (*GetParam().language) {
        // GTK's messages in that language over the one locale that every
        // machine has.
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("LANGUAGE", GetParam().language, 1);
    }
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    g_object_set(gtk_settings_get_default(), "gtk-font-name", GetParam().font, nullptr);
    ThreeTrackWizard wizard;
    GtkWizardView& view = wizard.view;
    GtkWidget* window = GTK_WIDGET(view.Window());
    // A step is checked once it is shown and everything pending is done.
    auto check = [&](int index, int next) {
        return [&, index, next] {
            if (!Visible(window) || !Visible(view.PageWidget(index)) || !Visible(view.SheetControl(next))) return false;
            std::vector<Placed> placed = Settled([&] { return WizardControls(view, index); });
            SCOPED_TRACE("step " + std::to_string(index + 1));
            std::vector<std::pair<std::string, std::string>> nested;
            if (index == 2) nested.push_back({"c1015", "c1016"});
            ExpectApartAndInside(window, placed, nested);
            if (index == 0) {
                // Centred on the virtual display's 1024 by 768, at the size it
                // keeps.
                int x = -1, y = -1;
                gdk_window_get_origin(gtk_widget_get_window(window), &x, &y);
                EXPECT_EQ(x, (1024 - gtk_widget_get_allocated_width(window)) / 2);
                EXPECT_EQ(y, (768 - gtk_widget_get_allocated_height(window)) / 2);
                EXPECT_GE(x, 0);
                EXPECT_GE(y, 0);
                std::cout << GetParam().font << ": scale " << view.Scale().x << " by " << view.Scale().y << ", sheet "
                          << gtk_widget_get_allocated_width(window) << " by " << gtk_widget_get_allocated_height(window)
                          << std::endl;
            }
            Click(view.SheetControl(next));
            return true;
        };
    };

    wizard.Walk(check);

    GtkProgressDialog progress(view.Window(), kEnglish);
    gtk_widget_show(progress.Window());
    while (!gtk_widget_get_mapped(progress.Window())) gtk_main_iteration();
    SCOPED_TRACE("progress dialog");
    std::vector<Placed> placed = Settled([&] {
        std::vector<Placed> controls;
        AddFixedControls(gtk_bin_get_child(GTK_BIN(progress.Window())), controls);
        return controls;
    });
    EXPECT_EQ(placed.size(), 3u);
    std::cout << GetParam().font << ": progress dialog " << gtk_widget_get_allocated_width(progress.Window()) << " by "
              << gtk_widget_get_allocated_height(progress.Window()) << std::endl;
    ExpectApartAndInside(progress.Window(), placed);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GtkLayout,
                         ::testing::Values(Setting{"Sans 10", ""}, Setting{"Sans 11", ""}, Setting{"Sans 11", "ja"}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             std::string name = std::string(info.param.font).substr(5) + "pt";
                             return *info.param.language ? name + "_" + info.param.language : name;
                         });

}  // namespace
