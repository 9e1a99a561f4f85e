#include "GtkViews.h"

namespace TravaneTool::GtkViews {
namespace {

namespace ui = Platform::UserInterface;

// The window that a new dialog belongs to: the active one of the tool's.
GtkWindow* ActiveWindow() {
  GtkWindow* active = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    if (gtk_window_is_active(window) || !active) active = window;
  }
  g_list_free(windows);
  return active;
}

GtkMessageType MessageType(unsigned type) {
  switch (type & ui::MB_ICONMASK) {
    case ui::MB_ICONERROR: return GTK_MESSAGE_ERROR;
    case ui::MB_ICONWARNING: return GTK_MESSAGE_WARNING;
    case ui::MB_ICONQUESTION: return GTK_MESSAGE_QUESTION;
    case ui::MB_ICONINFORMATION: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
  }
}

}  // namespace

int GtkUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  bool question = (type & ui::MB_BUTTONMASK) == ui::MB_YESNO;
  GtkWidget* box = gtk_message_dialog_new(ActiveWindow(), GTK_DIALOG_MODAL, MessageType(type),
                                          question ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
  if (question)
    gtk_dialog_set_default_response(GTK_DIALOG(box), (type & ui::MB_DEFBUTTON2) ? GTK_RESPONSE_NO : GTK_RESPONSE_YES);
  int response = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  if (!question) return ui::IDOK;
  // A question closed without an answer is a No.
  return response == GTK_RESPONSE_YES ? ui::IDYES : ui::IDNO;
}

bool GtkUserInterface::RegisterWindowClass(const ui::WindowClass&) {
  // Other programs find the tool's windows by the class name that the window
  // itself is made with; the icon goes to each window as it is made.
  return true;
}

bool GtkUserInterface::BrowseForFolder(const std::string& title, const std::string& initial,
                                       const std::function<bool(const std::string&)>& acceptable,
                                       std::string& chosen) {
  GtkWidget* browser =
      gtk_file_chooser_dialog_new(title.c_str(), ActiveWindow(), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Cancel",
                                  GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(browser);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  gtk_file_chooser_set_create_folders(chooser, TRUE);
  if (!initial.empty()) gtk_file_chooser_set_filename(chooser, initial.c_str());

  struct Check {
    GtkWidget* browser;
    const std::function<bool(const std::string&)>* acceptable;
    bool Selected(std::string* path) const {
      char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(browser));
      bool ok = name && (*acceptable)(name);
      if (ok && path) *path = name;
      g_free(name);
      return ok;
    }
  } check{browser, &acceptable};
  auto update = +[](GtkFileChooser*, gpointer data) {
    auto* c = static_cast<Check*>(data);
    gtk_dialog_set_response_sensitive(GTK_DIALOG(c->browser), GTK_RESPONSE_ACCEPT, c->Selected(nullptr));
  };
  g_signal_connect(browser, "selection-changed", G_CALLBACK(update), &check);
  g_signal_connect(browser, "current-folder-changed", G_CALLBACK(update), &check);
  update(chooser, &check);

  bool accepted = false;
  while (true) {
    int response = gtk_dialog_run(GTK_DIALOG(browser));
    if (response != GTK_RESPONSE_ACCEPT) break;
    if (check.Selected(&chosen)) {  // OK only for a path the caller takes
      accepted = true;
      break;
    }
  }
  gtk_widget_destroy(browser);
  return accepted;
}

}  // namespace TravaneTool::GtkViews
