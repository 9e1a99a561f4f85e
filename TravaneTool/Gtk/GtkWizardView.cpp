#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Resources/DialogTexts.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace TravaneTool::GtkViews {
namespace {

// The sheet as its templates make it, in pixels (dialog units at 6 by 13
// pixels a base unit): the pages' area of 360 by 213 units at (7, 7), the
// line and the wizard buttons below it. OnInitDialog then grows it.
constexpr Rect kTemplateWindow{0, 0, 554, 405};
constexpr Rect kTemplatePage{7, 7, 547, 353};
constexpr Rect kTemplateLine{7, 360, 547, 362};
constexpr Rect kTemplateBack{315, 371, 390, 394};
constexpr Rect kTemplateNext{390, 371, 465, 394};
constexpr Rect kTemplateCancel{472, 371, 547, 394};

// Shows what scrollable holds from its top left corner.
void ScrollToTop(GtkWidget* scrollable)
{
    for (GtkAdjustment* scrolled : {gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(scrollable)),
                                    gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(scrollable))})
        gtk_adjustment_set_value(scrolled, gtk_adjustment_get_lower(scrolled));
}

}  // namespace

// One page: its controls from its dialog resource, placed in a fixed
// container that the sheet puts into its client area.
class GtkWizardView::Page : public IPageView {
public:
    Page(CPropertyPage& page, GtkWizardView& owner) : page_(page), owner_(owner)
    {
        builder_ = LoadDialog(page.DialogId(), owner.language_);
        fixed_ = builder_ ? GTK_WIDGET(gtk_builder_get_object(builder_, "page")) : nullptr;
        if (!fixed_) fixed_ = gtk_fixed_new();
        g_object_ref(fixed_);
        if (GtkWidget* parent = gtk_widget_get_parent(fixed_)) gtk_container_remove(GTK_CONTAINER(parent), fixed_);
        // The template's own window only carried the page.
        if (GObject* holder = builder_ ? gtk_builder_get_object(builder_, "template") : nullptr)
            gtk_widget_destroy(GTK_WIDGET(holder));
        picture_ = LoadPicture("pictures/" + std::to_string(page.PictureResource()) + ".bmp", true);
        g_signal_connect(fixed_,
                         "draw",
                         G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer self) -> gboolean {
                             static_cast<Page*>(self)->DrawPicture(cr);
                             return FALSE;  // the controls are drawn over it
                         }),
                         this);
        // Every button of the page reports its clicks to the page. A check
        // box's text wraps where the page is too narrow for its lines.
        for (const LayoutRow& row : page.Layout()) {
            GtkWidget* control = Control(row.id);
            if (!control || !GTK_IS_BUTTON(control)) continue;
            if (GtkWidget* text = gtk_bin_get_child(GTK_BIN(control));
                GTK_IS_CHECK_BUTTON(control) && GTK_IS_LABEL(text))
                gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
            g_object_set_data(G_OBJECT(control), "plext-id", GINT_TO_POINTER(row.id));
            g_signal_connect(control,
                             "clicked",
                             G_CALLBACK(+[](GtkButton* button, gpointer self) {
                                 static_cast<Page*>(self)->page_.OnCommand(
                                     GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "plext-id")));
                             }),
                             this);
        }
    }
    ~Page() override
    {
        if (refused_) g_source_remove(refused_);
        if (forget_) g_source_remove(forget_);
        for (GtkWidget* limited : limited_) g_signal_handlers_disconnect_by_data(limited, this);
        if (picture_) g_object_unref(picture_);
        g_object_unref(fixed_);
        if (builder_) g_object_unref(builder_);
    }

    GtkWidget* Widget() const { return fixed_; }
    CPropertyPage& Logic() const { return page_; }
    Rect rect = kTemplatePage;  // logical

    // Where the page places its picture, in its own coordinates.
    Rect PicturePlace() const
    {
        auto found = placed_.find(page_.PictureControl());
        return found == placed_.end() ? Rect{} : found->second;
    }

    // Where the page places its controls, in its own coordinates.
    std::vector<Rect> Placed() const
    {
        std::vector<Rect> rects;
        for (const auto& [id, rect] : placed_) rects.push_back(rect);
        return rects;
    }

    // Where the line under the step's title lies, in the page's coordinates;
    // false when the page has none.
    bool TitleLinePlace(Rect& place) const
    {
        for (const auto& [id, rect] : placed_)
            if (GTK_IS_SEPARATOR(Control(id))) {
                place = rect;
                return true;
            }
        return false;
    }

    GtkWidget* Control(int id) const
    {
        if (!builder_) return nullptr;
        GObject* object = gtk_builder_get_object(builder_, ControlName(id).c_str());
        return object && GTK_IS_WIDGET(object) ? GTK_WIDGET(object) : nullptr;
    }

    // The rectangles come in logical pixels; the sheet places the page's
    // controls for the font in use (Layout).
    bool MoveControl(int id, const Rect& where) override
    {
        if (!Control(id)) return false;
        controls_[id] = where;
        owner_.Relayout();
        return true;
    }
    void SizePage(int width, int height) override
    {
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
        owner_.Relayout();
    }

    // Where the page's controls reach, from the page's top left corner, as
    // scaled from the table and as placed for the theme.
    struct Extent {
        Size scaled, placed;
    };
    // Places the controls: their logical rectangles scaled, then reflowed to
    // the sizes that the theme draws them at. The picture is drawn by the
    // page and needs no more than its rectangle.
    // Where the window gives the page width (a width above 0), its texts
    // that wrap take that much too: the page then uses the window's width
    // rather than the narrower one that its table was scaled to.
    Extent Layout(DialogScale scale, int width = 0)
    {
        // Texts that wrap take the page's room: as far as its table reaches,
        // and then as far as its controls reach as the theme made them.
        int reach = std::max(ScaleCoordinate(TableReach(), scale.x), width);
        std::vector<int> ids;
        std::vector<FlowItem> items;
        Reflowed flow;
        for (int pass = 0; pass < 2; ++pass) {
            ids.clear();
            items.clear();
            for (const auto& [id, logical] : controls_) {
                Rect scaled = ScaleRect(logical, scale);
                ids.push_back(id);
                if (id == page_.PictureControl()) {
                    items.push_back({scaled, Size{}});
                    continue;
                }
                int width = TextWidth(id, scaled, reach);
                Size natural = owner_.Natural(Control(id), width);
                if (width > scaled.Width()) natural.width = std::max(natural.width, width);
                items.push_back({scaled, natural});
            }
            flow = ReflowDialog(items, Size{}, ScaleCoordinate(static_cast<int>(kReferenceCharHeight), scale.y));
            KeepRightEdges(ids, flow);
            int placed = reach;
            for (std::size_t i = 0; i < ids.size(); ++i)
                if (ids[i] != page_.PictureControl()) placed = std::max(placed, flow.rects[i].right);
            if (placed == reach) break;
            reach = placed;
        }
        Extent extent;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Place(fixed_, Control(ids[i]), flow.rects[i]);
            placed_[ids[i]] = flow.rects[i];
            extent.scaled.width = std::max(extent.scaled.width, items[i].rect.right);
            extent.scaled.height = std::max(extent.scaled.height, items[i].rect.bottom);
            extent.placed.width = std::max(extent.placed.width, flow.rects[i].right);
            extent.placed.height = std::max(extent.placed.height, flow.rects[i].bottom);
        }
        if (!ids.empty()) gtk_widget_queue_draw(fixed_);
        return extent;
    }
    // Whether the texts of the page's controls break within a word where the
    // word is wider than its line: a row of controls whose texts at their
    // longest words are together wider than the page then fits it. Texts
    // that do not wrap otherwise wrap while words break.
    void BreakWords(bool breaking)
    {
        if (!breaking) {
            for (GtkLabel* text : madeWrapping_) gtk_label_set_line_wrap(text, FALSE);
            madeWrapping_.clear();
        }
        for (const auto& [id, rect] : controls_) {
            GtkWidget* control = Control(id);
            GtkWidget* text = GTK_IS_BUTTON(control) ? gtk_bin_get_child(GTK_BIN(control)) : control;
            if (id == page_.PictureControl() || !GTK_IS_LABEL(text)) continue;
            if (breaking && !gtk_label_get_line_wrap(GTK_LABEL(text))) {
                gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
                madeWrapping_.push_back(GTK_LABEL(text));
            }
            gtk_label_set_line_wrap_mode(GTK_LABEL(text), breaking ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        }
    }
    void FocusControl(int id) override
    {
        if (GtkWidget* control = Control(id)) gtk_widget_grab_focus(control);
    }
    void LimitText(int id, int characters) override
    {
        GtkWidget* control = Control(id);
        if (!control || !GTK_IS_ENTRY(control)) return;
        // GTK's own maximum length would cut a paste short without a word:
        // the text is refused whole here instead.
        g_object_set_data(G_OBJECT(control), "plext-id", GINT_TO_POINTER(id));
        g_object_set_data(G_OBJECT(control), "plext-limit", GINT_TO_POINTER(characters));
        limited_.push_back(control);
        g_signal_connect(control,
                         "insert-text",
                         G_CALLBACK(+[](GtkEditable* editable, const gchar* text, gint length, gint*, gpointer self) {
                             static_cast<Page*>(self)->Inserting(editable, text, length);
                         }),
                         this);
        g_signal_connect(control,
                         "delete-text",
                         G_CALLBACK(+[](GtkEditable* editable, gint, gint, gpointer self) {
                             static_cast<Page*>(self)->Deleting(editable);
                         }),
                         this);
    }
    // The text shows in a bubble at the control, which takes neither the
    // focus nor the clicks, with a busy sign in the field itself.
    void ShowChecking(int id, const std::string& text) override
    {
        GtkWidget* control = Control(id);
        if (!control || !GTK_IS_ENTRY(control)) return;
        gtk_entry_set_icon_from_icon_name(
            GTK_ENTRY(control), GTK_ENTRY_ICON_SECONDARY, text.empty() ? nullptr : "content-loading-symbolic");
        if (text.empty()) {
            if (checking_) gtk_popover_popdown(GTK_POPOVER(checking_));
            return;
        }
        if (!checking_) {
            checking_ = gtk_popover_new(control);
            gtk_popover_set_modal(GTK_POPOVER(checking_), FALSE);
            gtk_popover_set_position(GTK_POPOVER(checking_), GTK_POS_BOTTOM);
            GtkWidget* label = gtk_label_new("");
            g_object_set(label, "margin", 6, nullptr);
            gtk_container_add(GTK_CONTAINER(checking_), label);
            gtk_widget_show(label);
        }
        gtk_label_set_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(checking_))), text.c_str());
        gtk_popover_popup(GTK_POPOVER(checking_));
    }
    int GetCheck(int id) override
    {
        GtkWidget* control = Control(id);
        return control && GTK_IS_TOGGLE_BUTTON(control) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(control));
    }
    void SetCheck(int id, int checked) override
    {
        if (GtkWidget* control = Control(id); control && GTK_IS_TOGGLE_BUTTON(control))
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(control), checked != 0);
    }
    std::string GetText(int id) override
    {
        GtkWidget* control = Control(id);
        return control && GTK_IS_ENTRY(control) ? gtk_entry_get_text(GTK_ENTRY(control)) : "";
    }
    void SetText(int id, const std::string& text) override
    {
        if (GtkWidget* control = Control(id); control && GTK_IS_ENTRY(control))
            gtk_entry_set_text(GTK_ENTRY(control), text.c_str());
    }

private:
    // Text to be inserted into a limited entry: refused where it would take
    // the entry past its limit; a paste or a drop, with the selection that
    // it replaced put back, is told to the page once it is over.
    void Inserting(GtkEditable* editable, const gchar* text, gint length)
    {
        // What a deletion just before took, as a paste or a drop over a
        // selection deletes it first: this insertion's, and no later one's.
        std::optional<std::string> replaced = std::move(replaced_);
        replaced_.reset();
        const auto limit =
            static_cast<std::size_t>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(editable), "plext-limit")));
        const std::string added = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
        if (Utf16Length(gtk_entry_get_text(GTK_ENTRY(editable))) + Utf16Length(added) <= limit) return;
        g_signal_stop_emission_by_name(editable, "insert-text");
        if (g_utf8_strlen(added.c_str(), -1) <= 1 && !replaced) {
            gtk_widget_error_bell(GTK_WIDGET(editable));
            return;
        }
        if (refused_) return;
        restore_ = std::move(replaced);
        restoreAt_ = replacedAt_;
        refusedIn_ = GTK_ENTRY(editable);
        refused_ = g_idle_add(
            +[](gpointer self) -> gboolean {
                static_cast<Page*>(self)->Refused();
                return G_SOURCE_REMOVE;
            },
            this);
    }
    // What a deletion takes, kept for an insertion that follows it at once.
    void Deleting(GtkEditable* editable)
    {
        replaced_ = std::string(gtk_entry_get_text(GTK_ENTRY(editable)));
        replacedAt_ = gtk_editable_get_position(editable);
        if (forget_) return;
        forget_ = g_idle_add_full(
            G_PRIORITY_HIGH,
            +[](gpointer self) -> gboolean {
                auto* page = static_cast<Page*>(self);
                page->forget_ = 0;
                page->replaced_.reset();
                return G_SOURCE_REMOVE;
            },
            this,
            nullptr);
    }
    void Refused()
    {
        refused_ = 0;
        if (restore_) {
            gtk_entry_set_text(refusedIn_, restore_->c_str());
            gtk_editable_set_position(GTK_EDITABLE(refusedIn_), restoreAt_);
            restore_.reset();
        }
        page_.OnTextTooLong(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(refusedIn_), "plext-id")));
    }

    // The width that control id, at scaled, takes for its text: a text that
    // wraps takes what its lines need unwrapped, as far as reach to its right
    // (where nothing stands beside it), so that it does not wrap in a
    // narrower rectangle than the page has room for; the line below the
    // heading goes as far as reach. Any other control keeps its width.
    int TextWidth(int id, const Rect& scaled, int reach)
    {
        GtkWidget* control = Control(id);
        if (GTK_IS_SEPARATOR(control)) return std::max(scaled.Width(), reach - scaled.left);  // the heading's line
        if (!GTK_IS_LABEL(control) || !gtk_label_get_line_wrap(GTK_LABEL(control))) return scaled.Width();
        const Rect& logical = controls_[id];
        for (const auto& [other, rect] : controls_)
            if (other != id && rect.right <= PageWidth() && rect.left >= logical.right && rect.top < logical.bottom &&
                logical.top < rect.bottom)
                return scaled.Width();  // something stands to its right
        int unwrapped = owner_.Natural(control, kUnwrapped).width;
        return std::max(scaled.Width(), std::min(unwrapped, reach - scaled.left));
    }

    // The right edge of what the page's table holds within the page.
    int TableReach() const
    {
        int reach = 0;
        for (const auto& [id, rect] : controls_)
            if (rect.right <= PageWidth()) reach = std::max(reach, rect.right);
        return reach;
    }

    // The page's width in the table; its controls' reach where it has none.
    int PageWidth() const
    {
        for (const LayoutRow& row : page_.Layout())
            if (row.id == kPageRow) return row.width;
        int width = 0;
        for (const auto& [id, rect] : controls_) width = std::max(width, rect.right);
        return width;
    }

    // A control that the table ends where the control above it ends (a
    // button at the end of a field) keeps ending there, wherever the
    // reflow moved either of them.
    void KeepRightEdges(const std::vector<int>& ids, Reflowed& flow)
    {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Rect& below = controls_[ids[i]];
            std::size_t above = ids.size();
            for (std::size_t j = 0; j < ids.size(); ++j) {
                const Rect& r = controls_[ids[j]];
                if (j == i || r.bottom > below.top || r.right <= below.left || below.right <= r.left) continue;
                if (above == ids.size() || r.bottom > controls_[ids[above]].bottom) above = j;
            }
            if (above == ids.size() || controls_[ids[above]].right != below.right) continue;
            int shift = flow.rects[above].right - flow.rects[i].right;
            flow.rects[i].left += shift;
            flow.rects[i].right += shift;
        }
    }

    // The hidden picture control's bitmap, drawn by the page into the
    // control's rectangle with the key colour left out.
    void DrawPicture(cairo_t* cr)
    {
        auto found = placed_.find(page_.PictureControl());
        if (!picture_ || found == placed_.end()) return;
        const Rect& where = found->second;
        int width = gdk_pixbuf_get_width(picture_), height = gdk_pixbuf_get_height(picture_);
        // One factor for both directions, so that the picture keeps its
        // aspect: as large as the rectangle holds, centred in it.
        double factor =
            std::min(static_cast<double>(where.Width()) / width, static_cast<double>(where.Height()) / height);
        cairo_save(cr);
        cairo_rectangle(cr, where.left, where.top, where.Width(), where.Height());
        cairo_clip(cr);
        cairo_translate(
            cr, where.left + (where.Width() - width * factor) / 2, where.top + (where.Height() - height * factor) / 2);
        cairo_scale(cr, factor, factor);
        gdk_cairo_set_source_pixbuf(cr, picture_, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    CPropertyPage& page_;
    GtkWizardView& owner_;
    GtkBuilder* builder_ = nullptr;
    GtkWidget* fixed_ = nullptr;
    GdkPixbuf* picture_ = nullptr;
    std::map<int, Rect> controls_;         // logical
    std::map<int, Rect> placed_;           // device
    std::vector<GtkLabel*> madeWrapping_;  // texts that wrap only while words break
    std::vector<GtkWidget*> limited_;      // entries whose text is limited
    guint refused_ = 0;                    // tells the page of a refused paste or drop
    GtkEntry* refusedIn_ = nullptr;
    guint forget_ = 0;                     // forgets what a deletion replaced
    GtkWidget* checking_ = nullptr;        // says that the field's folder is being checked
    std::optional<std::string> replaced_;  // the text before a deletion, while its insertion may follow
    int replacedAt_ = 0;
    std::optional<std::string> restore_;  // what a refused paste or drop over a selection puts back
    int restoreAt_ = 0;
};

GtkWizardView::GtkWizardView(LANGID threadLanguage) : windowRect_(kTemplateWindow), language_(threadLanguage)
{
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(window_);
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    client_ = gtk_layout_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(window_), client_);
    std::vector<std::string> texts;
    for (int dialog : {IDD_CREATE_PAGE, IDD_REGISTER_PAGE, IDD_CONFIRM_PAGE})
        for (int id : DialogTextControls(dialog)) texts.push_back(LoadDialogText(dialog, id, language_));
    fontScale_ = scale_ = MeasureDialogScale(window_, texts);
    pageScroll_ = gtk_scrolled_window_new(nullptr, nullptr);
    // A page taller than the area shows a scroll bar that is always drawn
    // (an overlay one shows only while the pointer moves over it); none
    // across, since the pages take the area's width.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(pageScroll_), FALSE);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(pageScroll_), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    pageHolder_ = gtk_layout_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(pageScroll_), pageHolder_);
    gtk_layout_put(GTK_LAYOUT(client_), pageScroll_, 0, 0);
    // A window manager's frame takes room of the screen too: once it is
    // known, the sheet fits again and is centred with it.
    g_signal_connect(window_,
                     "map-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                         static_cast<GtkWizardView*>(self)->FitFrame();
                         return FALSE;
                     }),
                     this);

    GtkWidget* line = gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_layout_put(GTK_LAYOUT(client_), line, 0, 0);
    controls_[kSheetEtchedLine] = line;
    controlRects_[kSheetEtchedLine] = kTemplateLine;
    // The wizard's buttons speak the user's language, in GTK's own words,
    // with letters that no page and no other of them takes (GTK's words may
    // give two of them the same one).
    std::vector<std::string> taken;
    for (int dialog : {IDD_CREATE_PAGE, IDD_REGISTER_PAGE, IDD_CONFIRM_PAGE})
        for (int id : DialogTextControls(dialog))
            if (std::string letter = MnemonicOf(LoadDialogText(dialog, id, language_)); !letter.empty())
                taken.push_back(letter);
    AddButton(ID_WIZBACK, "< " + LabelWithFreeMnemonic(GtkText("_Back"), taken), kTemplateBack);
    AddButton(ID_WIZNEXT, LabelWithFreeMnemonic(GtkText("_Next"), taken) + " >", kTemplateNext);
    AddButton(ID_WIZFINISH, LabelWithFreeMnemonic(GtkText("_Finish"), taken), kTemplateNext);
    AddButton(IDCANCEL, LabelWithFreeMnemonic(GtkText("_Cancel"), taken), kTemplateCancel);
    Relayout();

    // Closing the window and Esc are Cancel, while Cancel is enabled.
    g_signal_connect(window_,
                     "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                         auto* view = static_cast<GtkWizardView*>(self);
                         if (view->sheet_) view->sheet_->OnClose();
                         return TRUE;
                     }),
                     this);
    g_signal_connect(window_,
                     "key-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventKey* key, gpointer self) -> gboolean {
                         auto* view = static_cast<GtkWizardView*>(self);
                         if (key->keyval != GDK_KEY_Escape || !view->sheet_) return FALSE;
                         view->sheet_->OnClose();
                         return TRUE;
                     }),
                     this);
}

GtkWizardView::~GtkWizardView()
{
    if (dispatchSource_) g_source_remove(dispatchSource_);
    gtk_widget_destroy(window_);
    pages_.clear();
    g_object_unref(window_);
}

void GtkWizardView::AddButton(int id, const std::string& label, const Rect& rect)
{
    GtkWidget* button = gtk_button_new_with_mnemonic(label.c_str());
    gtk_widget_set_can_default(button, TRUE);
    gtk_layout_put(GTK_LAYOUT(client_), button, rect.left, rect.top);
    controls_[id] = button;
    controlRects_[id] = rect;
    g_object_set_data(G_OBJECT(button), "plext-id", GINT_TO_POINTER(id));
    g_signal_connect(button,
                     "clicked",
                     G_CALLBACK(+[](GtkButton* clicked, gpointer self) {
                         auto* view = static_cast<GtkWizardView*>(self);
                         if (view->sheet_)
                             view->sheet_->OnCommand(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(clicked), "plext-id")));
                     }),
                     this);
}

void GtkWizardView::MoveWindow(const Rect& rect)
{
    windowRect_ = rect;
    Relayout();
    // A place on the screen is in the screen's pixels.
    gtk_window_move(GTK_WINDOW(window_), rect.left, rect.top);
}

GtkWizardView::SheetLayout GtkWizardView::LayOut(DialogScale scale, double pageScaleX)
{
    SheetLayout layout;
    // The pages' area: as far as the controls of any page reach.
    Size scaledArea;
    for (auto& [index, page] : pages_) {
        Page::Extent extent = page->Layout(DialogScale{pageScaleX, scale.y});
        scaledArea.width = std::max(scaledArea.width, extent.scaled.width);
        scaledArea.height = std::max(scaledArea.height, extent.scaled.height);
        layout.pageArea.width = std::max(layout.pageArea.width, extent.placed.width);
        layout.pageArea.height = std::max(layout.pageArea.height, extent.placed.height);
    }
    std::vector<FlowItem> items;
    if (!pages_.empty()) {
        Rect origin = ScaleRect(pages_.begin()->second->rect, scale);
        items.push_back({Rect{origin.left, origin.top, origin.left + scaledArea.width, origin.top + scaledArea.height},
                         layout.pageArea});
        layout.itemControls.emplace_back();
    }
    // The sheet's own controls; Next and Finish share their place and take
    // the size of the larger.
    for (const auto& [id, logical] : controlRects_) {
        GtkWidget* control = SheetControl(id);
        if (!control) continue;
        Rect scaled = ScaleRect(logical, scale);
        Size natural = Natural(control, scaled.Width());
        auto same = std::find_if(items.begin(), items.end(), [&](const FlowItem& item) { return item.rect == scaled; });
        auto sharing = static_cast<std::size_t>(same - items.begin());
        if (same != items.end() && !layout.itemControls[sharing].empty()) {
            same->natural.width = std::max(same->natural.width, natural.width);
            same->natural.height = std::max(same->natural.height, natural.height);
            layout.itemControls[sharing].push_back(id);
        } else {
            items.push_back({scaled, natural});
            layout.itemControls.push_back({id});
        }
    }
    Rect window = ScaleRect(Rect{0, 0, windowRect_.Width(), windowRect_.Height()}, scale);
    if (!pages_.empty()) {
        // Pages wider than the sheet's scale makes them keep the margin that
        // the sheet's template leaves right of them, as the sheet's own
        // controls have it at this scale.
        int margin = window.right -
                     ScaleCoordinate(windowRect_.Width() - (kTemplateWindow.right - kTemplatePage.right), scale.x);
        window.right = std::max(window.right, items[0].rect.right + margin);
    }
    layout.flow = ReflowDialog(items, Size{window.Width(), window.Height()});
    return layout;
}

void GtkWizardView::Relayout()
{
    if (preparing_) return;
    naturalSizes_.clear();  // the font or the texts may have changed since
    // The sheet is sized for the pages' texts broken between words only.
    for (auto& [index, page] : pages_) page->BreakWords(false);
    // The font's scale where the sheet fits the screen, else as much of it as
    // fits; where even that is too large, the pages' area scrolls and the
    // wizard's buttons stay on the screen.
    const Size available = AvailableSize();
    scale_ = FitScale(
        fontScale_, [this](DialogScale scale) { return LayOut(scale, scale.x).flow.window; }, available);
    // Where the sheet had to be narrowed, what narrowed it may be its own
    // buttons, whose text keeps the font's size and which move left where
    // their row is too wide (FitReflowed): the pages then spread over the
    // width that the window has, up to the font's scale, rather than wrap
    // their texts in a part of it; and where the sheet could not be narrowed
    // enough, they narrow until their texts wrap within that width.
    pageScaleX_ = scale_.x;
    if (scale_.x < fontScale_.x) {
        // The pages' area with the margin that the window keeps right of
        // what it holds, as FitReflowed takes it.
        auto pagesReach = [this](DialogScale scale) {
            SheetLayout trial = LayOut(scale_, scale.x);
            if (trial.flow.rects.empty()) return Size{};
            return Size{trial.flow.rects[0].right + Margins(trial.flow).width, 0};
        };
        pageScaleX_ = FitScale(DialogScale{fontScale_.x, scale_.y}, pagesReach, Size{available.width, 1}).x;
    }
    SheetLayout layout = LayOut(scale_, pageScaleX_);
    const bool hasPages = !pages_.empty();
    Reflowed flow = hasPages ? FitReflowed(layout.flow, 0, available) : layout.flow;
    std::map<int, Rect> placed;
    for (std::size_t i = 0; i < flow.rects.size(); ++i)
        for (int id : layout.itemControls[i]) placed[id] = flow.rects[i];
    if (hasPages) {
        // The scrolled area that shows the pages takes the room that the
        // window gives it: down to the line above the buttons, less the gap
        // that the template leaves between them, and across to the margin
        // that it keeps on its left.
        Rect& room = flow.rects[0];
        if (auto line = placed.find(kSheetEtchedLine); line != placed.end())
            room.bottom = std::max(
                room.bottom, line->second.top - ScaleCoordinate(kTemplateLine.top - kTemplatePage.bottom, scale_.y));
        room.right = std::max(room.right, flow.window.width - room.left);
        // Every page in its rectangle, big enough for what the theme made of
        // it, inside the scrolled area.
        const Rect& shown = room;
        const Rect& area = layout.flow.rects[0];
        Place(client_, pageScroll_, shown);
        // Where the pages were narrowed for the screen, each is laid out
        // again for the width that the window gives it; so is a page that
        // is taller than the area shows and whose controls would run under
        // the scroll bar, for the width less the bar's.
        const bool narrowed = pageScaleX_ < fontScale_.x || shown.Width() < area.Width();
        pageContents_.clear();
        for (auto& [index, page] : pages_) {
            Rect scaled = ScaleRect(page->rect, scale_);
            scaled.right = std::max(scaled.right, scaled.left + layout.pageArea.width);
            scaled.bottom = std::max(scaled.bottom, scaled.top + layout.pageArea.height);
            Rect inside{
                scaled.left - area.left, scaled.top - area.top, scaled.right - area.left, scaled.bottom - area.top};
            int width = shown.Width() - inside.left;
            bool fitted = narrowed;
            Size reach = fitted ? FitPage(*page, width) : Extent(page->Placed());
            if (inside.top + reach.height > shown.Height()) {
                width -= ScrollBarWidth();
                fitted = fitted || reach.width > width;
                if (fitted) reach = FitPage(*page, width);
            }
            // What the area scrolls over: as far as the page's controls
            // reach, and its rectangle as far as the area shows it. A page
            // laid out again is that large; any other keeps its rectangle,
            // the part of it that the area does not show holding nothing.
            const Rect content{inside.left,
                               inside.top,
                               inside.left + std::max(reach.width, std::min(inside.Width(), width)),
                               inside.top +
                                   std::max(reach.height, std::min(inside.Height(), shown.Height() - inside.top))};
            Place(pageHolder_, page->Widget(), fitted ? content : inside);
            pageContents_[index] = Size{content.right, content.bottom};
        }
        SizePageHolder();
    }
    // The line above the buttons takes its margins from the pages as placed.
    if (auto line = placed.find(kSheetEtchedLine); line != placed.end()) {
        buttonsLines_ = ButtonsLines(flow, layout, line->second);
        line->second = ButtonsLine(placed);
    }
    for (const auto& [id, rect] : placed) Place(client_, controls_[id], rect);
    windowSize_ = flow.window;
    gtk_widget_set_size_request(client_, windowSize_.width, windowSize_.height);
    gtk_layout_set_size(
        GTK_LAYOUT(client_), static_cast<guint>(windowSize_.width), static_cast<guint>(windowSize_.height));
    gtk_window_resize(GTK_WINDOW(window_), windowSize_.width, windowSize_.height);
    SettleFocus();
}

Size GtkWizardView::FitPage(Page& page, int width)
{
    // As wide across as its controls stay within the width, up to the
    // font's scale: the scale that the widest page set for all of them may
    // leave this one room, which it then uses rather than keep its controls
    // in a part of the window. Where they reach past the width (a scroll bar
    // took some of it), it narrows as far as half that scale; the texts that
    // wrap take the width whatever the scale. Where even that leaves a row
    // of controls wider than the width (their texts' longest words together
    // wider), their texts break within the words wider than their lines.
    auto reach = [&](DialogScale scale) { return page.Layout(scale, width).placed; };
    auto fit = [&] {
        return reach(FitScale(DialogScale{fontScale_.x, scale_.y},
                              reach,
                              Size{width, std::numeric_limits<int>::max()},
                              pageScaleX_ * kMinimumFitScale));
    };
    page.BreakWords(false);
    naturalSizes_.clear();
    Size fitted = fit();
    if (fitted.width <= width) return fitted;
    page.BreakWords(true);
    naturalSizes_.clear();
    return fit();
}

int GtkWizardView::ScrollBarWidth() const
{
    int width = 0;
    gtk_widget_get_preferred_width(
        gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(pageScroll_)), nullptr, &width);
    return width;
}

void GtkWizardView::SizePageHolder()
{
    // As large as the page shown: its scroll bar shows only where that page
    // is taller than the area.
    Size content;
    if (auto shown = pageContents_.find(shownPage_); shown != pageContents_.end()) content = shown->second;
    else
        for (const auto& [index, size] : pageContents_)
            content = Size{std::max(content.width, size.width), std::max(content.height, size.height)};
    gtk_layout_set_size(GTK_LAYOUT(pageHolder_), static_cast<guint>(content.width), static_cast<guint>(content.height));
}

void GtkWizardView::SettleFocus()
{
    // The pages' area is in the keyboard's way only where it has something
    // to scroll to: where the controls of the page shown reach past what
    // the area shows.
    bool scrolls = false;
    if (auto shown = pages_.find(shownPage_); shown != pages_.end()) {
        int x = 0, y = 0, width = 0, height = 0;
        gtk_container_child_get(GTK_CONTAINER(pageHolder_), shown->second->Widget(), "x", &x, "y", &y, nullptr);
        gtk_widget_get_size_request(pageScroll_, &width, &height);
        const Size reach = Extent(shown->second->Placed());
        scrolls = x + reach.width > width || y + reach.height > height;
    }
    gtk_widget_set_can_focus(pageScroll_, scrolls);
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
    if (focus && gtk_widget_is_visible(focus) && gtk_widget_is_sensitive(focus)) return;
    FocusDefaultButton();
}

void GtkWizardView::FocusDefaultButton()
{
    GtkWidget* button = SheetControl((wizardButtons_ & PSWIZB_FINISH) ? ID_WIZFINISH : ID_WIZNEXT);
    if (button && gtk_widget_is_visible(button) && gtk_widget_is_sensitive(button)) gtk_widget_grab_focus(button);
}

std::map<int, Rect> GtkWizardView::ButtonsLines(const Reflowed& flow, const SheetLayout& layout, const Rect& line) const
{
    std::map<int, Rect> lines;
    if (pages_.empty()) return lines;
    // A page lies in the pages' area, which shows it from its top left
    // corner; the area may show less than the page holds.
    const Rect& shown = flow.rects[0];
    const Rect& area = layout.flow.rects[0];
    for (const auto& [index, page] : pages_) {
        Rect title;
        if (!page->TitleLinePlace(title)) continue;
        const int pageLeft = shown.left + ScaleRect(page->rect, scale_).left - area.left;
        const Rect under{std::max(shown.left, pageLeft + title.left),
                         line.top,
                         std::min(shown.right, pageLeft + title.right),
                         line.bottom};
        if (under.right > under.left) lines[index] = under;
    }
    return lines;
}

Rect GtkWizardView::ButtonsLine(const std::map<int, Rect>& placed) const
{
    auto found = buttonsLines_.find(shownPage_);
    if (found == buttonsLines_.end()) found = buttonsLines_.begin();
    if (found != buttonsLines_.end()) return found->second;
    // No page to take the margins from: the line spans the buttons' row.
    Rect line = placed.at(kSheetEtchedLine);
    for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL})
        if (auto button = placed.find(id); button != placed.end()) {
            line.left = std::min(line.left, button->second.left);
            line.right = std::max(line.right, button->second.right);
        }
    return line;
}

Size GtkWizardView::Natural(GtkWidget* control, int width)
{
    auto [known, added] = naturalSizes_.try_emplace({control, width});
    if (!added) return known->second;
    if (width != kUnwrapped) {
        known->second = NaturalSize(control, width);
    } else {
        PangoLayout* layout = gtk_widget_create_pango_layout(control, gtk_label_get_text(GTK_LABEL(control)));
        pango_layout_get_pixel_size(layout, &known->second.width, &known->second.height);
        g_object_unref(layout);
    }
    return known->second;
}

bool GtkWizardView::WorkArea(GdkRectangle& area) const { return MonitorWorkArea(window_, area); }

Size GtkWizardView::AvailableSize() const
{
    GdkRectangle area{};
    if (!WorkArea(area)) return Size{std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
    return WorkAreaRoom(area, frame_);
}

void GtkWizardView::FitFrame()
{
    const Size decorations = FrameOf(gtk_widget_get_window(window_)).decorations;
    if (decorations == frame_) return;
    frame_ = decorations;
    Relayout();
    CenterWindow();
}

void GtkWizardView::CenterWindow()
{
    // Centred on the work area of the monitor it will show on, its frame
    // included, and never above or left of it: an explicit place, since a
    // window already moved keeps that place over a policy.
    GdkRectangle area{};
    if (!WorkArea(area)) {
        gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
        return;
    }
    int x = area.x + std::max(0, (area.width - windowSize_.width - frame_.width) / 2);
    int y = area.y + std::max(0, (area.height - windowSize_.height - frame_.height) / 2);
    windowRect_ = Rect{x, y, x + windowRect_.Width(), y + windowRect_.Height()};
    gtk_window_move(GTK_WINDOW(window_), x, y);
}

void GtkWizardView::SetIcon(int)
{
    GList* icons = LoadIcons();
    gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
    g_list_free_full(icons, g_object_unref);
}

void GtkWizardView::SetTitle(const std::string& title) { gtk_window_set_title(GTK_WINDOW(window_), title.c_str()); }

bool GtkWizardView::GetControlRect(int id, Rect& rect)
{
    auto found = controlRects_.find(id);
    if (found == controlRects_.end()) return false;
    rect = found->second;
    return true;
}

void GtkWizardView::MoveControl(int id, const Rect& rect)
{
    auto found = controls_.find(id);
    if (found == controls_.end()) return;
    controlRects_[id] = rect;
    Relayout();
}

void GtkWizardView::EnableControl(int id, bool enabled)
{
    if (GtkWidget* control = SheetControl(id)) gtk_widget_set_sensitive(control, enabled);
}

void GtkWizardView::SetWizardButtons(unsigned buttons)
{
    wizardButtons_ = buttons;
    gtk_widget_set_sensitive(controls_[ID_WIZBACK], (buttons & PSWIZB_BACK) != 0);
    // Finish takes the place of Next.
    bool finish = (buttons & PSWIZB_FINISH) != 0;
    gtk_widget_set_visible(controls_[ID_WIZNEXT], !finish);
    gtk_widget_set_visible(controls_[ID_WIZFINISH], finish);
    gtk_widget_set_sensitive(controls_[ID_WIZNEXT], (buttons & PSWIZB_NEXT) != 0);
    gtk_widget_grab_default(controls_[finish ? ID_WIZFINISH : ID_WIZNEXT]);
    SettleFocus();
}

GtkWizardView::Page* GtkWizardView::MakePage(int index, CPropertyPage& page)
{
    auto created = std::make_unique<Page>(page, *this);
    gtk_layout_put(GTK_LAYOUT(pageHolder_), created->Widget(), 0, 0);
    // Keyboard focus scrolls the pages' area to the control that takes it.
    gtk_container_set_focus_hadjustment(GTK_CONTAINER(created->Widget()),
                                        gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(pageHolder_)));
    gtk_container_set_focus_vadjustment(GTK_CONTAINER(created->Widget()),
                                        gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(pageHolder_)));
    gtk_widget_show_all(created->Widget());
    gtk_widget_hide(created->Widget());
    Page* raw = created.get();
    pages_[index] = std::move(created);
    Relayout();
    return raw;
}

IPageView* GtkWizardView::CreatePage(int index, CPropertyPage& page)
{
    auto found = pages_.find(index);
    if (found != pages_.end() && &found->second->Logic() == &page) return found->second.get();
    return MakePage(index, page);
}

Rect GtkWizardView::GetPageRect(int index)
{
    auto found = pages_.find(index);
    return found == pages_.end() ? Rect{} : found->second->rect;
}

void GtkWizardView::MovePage(int index, const Rect& rect)
{
    auto found = pages_.find(index);
    if (found == pages_.end()) return;
    found->second->rect = rect;
    Relayout();
    gtk_widget_queue_draw(found->second->Widget());
}

void GtkWizardView::ShowPage(int index)
{
    for (auto& [i, page] : pages_) gtk_widget_set_visible(page->Widget(), i == index);
    shownPage_ = index;
    SizePageHolder();
    // Each page opens at its top, wherever the page before it was scrolled.
    ScrollToTop(pageHolder_);
    if (auto line = buttonsLines_.find(index); line != buttonsLines_.end())
        Place(client_, controls_[kSheetEtchedLine], line->second);
    SettleFocus();
}

void GtkWizardView::MessagePosted()
{
    if (dispatchSource_) return;
    // Posted messages come before drawing, as a window's queue hands them out
    // before it paints: a page is never drawn outside its rectangle.
    dispatchSource_ = g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer self) -> gboolean {
            auto* view = static_cast<GtkWizardView*>(self);
            view->dispatchSource_ = 0;
            if (view->sheet_) view->sheet_->DispatchPosted();
            return G_SOURCE_REMOVE;
        },
        this,
        nullptr);
}

void GtkWizardView::RunModalLoop(CTravanePropertySheet& sheet)
{
    sheet_ = &sheet;
    ended_ = false;
    // Every page is laid out before the sheet is, with the rows that its own
    // OnInitDialog applies again when it is first shown: the sheet is made
    // big enough for each page from the start, and keeps its size.
    preparing_ = true;
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        CPropertyPage& page = *sheet.GetPage(index);
        if (pages_.count(index)) continue;
        Page* prepared = MakePage(index, page);
        for (const LayoutRow& row : page.Layout()) {
            if (row.id == kPageRow) prepared->SizePage(row.width, row.height);
            else prepared->MoveControl(row.id, Rect{row.x, row.y, row.x + row.width, row.y + row.height});
        }
    }
    preparing_ = false;
    Relayout();
    sheet.OnInitDialog();
    if (!ended_) {
        gtk_widget_show(client_);
        gtk_widget_show(pageScroll_);
        gtk_widget_show(pageHolder_);
        for (int id : {kSheetEtchedLine, ID_WIZBACK, ID_WIZNEXT, IDCANCEL}) gtk_widget_show(controls_[id]);
        SetWizardButtons(wizardButtons_);
        gtk_widget_show(window_);
        // GTK gives the focus to the page's first control as the window
        // shows, and scrolls the page down to it where it lies below what
        // the area shows: the wizard's default button takes the focus, and
        // the page shows from its top.
        FocusDefaultButton();
        ScrollToTop(pageHolder_);
        while (!ended_) gtk_main_iteration();
    }
    gtk_widget_hide(window_);
    sheet_ = nullptr;
}

void GtkWizardView::EndDialog(int) { ended_ = true; }

GtkWidget* GtkWizardView::SheetControl(int id) const
{
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

GtkWidget* GtkWizardView::PageWidget(int index) const
{
    auto found = pages_.find(index);
    return found == pages_.end() ? nullptr : found->second->Widget();
}

Rect GtkWizardView::PicturePlace(int index) const
{
    auto found = pages_.find(index);
    return found == pages_.end() ? Rect{} : found->second->PicturePlace();
}

GtkWidget* GtkWizardView::PageControl(int index, int id) const
{
    auto found = pages_.find(index);
    return found == pages_.end() ? nullptr : found->second->Control(id);
}

}  // namespace TravaneTool::GtkViews
