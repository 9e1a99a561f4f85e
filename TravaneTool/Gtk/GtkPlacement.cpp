#include "GtkPlacement.h"

#include <algorithm>

namespace TravaneTool::GtkViews {
namespace {

// What the dialogs' base units are measured on: the letters of the alphabet.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

// Puts child at rect, in device pixels, in a fixed container or a layout.
void Place(GtkWidget* parent, GtkWidget* child, const Rect& rect)
{
    if (GTK_IS_LAYOUT(parent)) gtk_layout_move(GTK_LAYOUT(parent), child, rect.left, rect.top);
    else gtk_fixed_move(GTK_FIXED(parent), child, rect.left, rect.top);
    gtk_widget_set_size_request(child, rect.Width(), rect.Height());
}

DialogScale MeasureDialogScale(GtkWidget* widget, const std::vector<std::string>& texts)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, kAlphabet);
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    // The tallest line of the dialog's own texts: a script that the font
    // lacks is drawn from another font, and a line that mixes fonts may be
    // taller than either.
    int lineHeight = 0;
    for (const std::string& text : texts) {
        pango_layout_set_text(layout, text.c_str(), -1);
        PangoLayoutIter* line = pango_layout_get_iter(layout);
        do {
            PangoRectangle logical{};
            pango_layout_iter_get_line_extents(line, nullptr, &logical);
            lineHeight = std::max(lineHeight, logical.height);
        } while (pango_layout_iter_next_line(line));
        pango_layout_iter_free(line);
    }
    g_object_unref(layout);
    PangoContext* context = gtk_widget_get_pango_context(widget);
    PangoFontMetrics* metrics = pango_context_get_metrics(
        context, pango_context_get_font_description(context), pango_context_get_language(context));
    int charHeight =
        std::max(lineHeight, pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    return ScaleForFont(static_cast<double>(width) / PANGO_SCALE / 52.0, static_cast<double>(charHeight) / PANGO_SCALE);
}

GtkLabel* WrappingText(GtkWidget* control)
{
    GtkWidget* text = GTK_IS_BUTTON(control) ? gtk_bin_get_child(GTK_BIN(control)) : control;
    return GTK_IS_LABEL(text) && gtk_label_get_line_wrap(GTK_LABEL(text)) ? GTK_LABEL(text) : nullptr;
}

Size NaturalSize(GtkWidget* control, int width)
{
    // Measured without the size it was last given, and as it is when shown:
    // GTK gives a hidden widget no size (Finish, hidden while Next shows).
    gtk_widget_set_size_request(control, -1, -1);
    bool hidden = !gtk_widget_get_visible(control);
    if (hidden) gtk_widget_show(control);
    Size size;
    int minimumWidth = 0, naturalWidth = 0;
    if (GtkLabel* text = WrappingText(control)) {
        gtk_widget_get_preferred_width(control, &minimumWidth, &naturalWidth);
        // A text is never narrower than its longest word, which would be cut;
        // a button keeps its text in one line where that fits.
        const bool label = GTK_WIDGET(text) == control;
        const int wrapAt = label || naturalWidth > width ? std::max(width, minimumWidth) : naturalWidth;
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_height_for_width(control, wrapAt, &minimum, &natural);
        size = Size{label ? minimumWidth : wrapAt, std::max(minimum, natural)};
    } else {
        GtkRequisition minimum{}, natural{};
        gtk_widget_get_preferred_size(control, &minimum, &natural);
        size = Size{std::max(minimum.width, natural.width), std::max(minimum.height, natural.height)};
    }
    if (hidden) gtk_widget_hide(control);
    return size;
}

}  // namespace TravaneTool::GtkViews
