// The texts of the tool's four dialogs (the progress dialog and the wizard's
// three pages) by dialog and control, in the string table's nine languages.
// A text is written as the dialog templates write it: "&" marks the letter
// that a key with Alt reaches the control by, "&&" is an "&" of the text.
#pragma once

#include <string>
#include <vector>

#include "Resources/StringTable.h"

namespace TravaneTool {

inline constexpr int kDialogCaption = 0;  // the control id of a dialog's own caption

// The controls of dialogId that carry a text, the caption (kDialogCaption)
// included, in the dialog's order.
std::vector<int> DialogTextControls(int dialogId);

// The text of a control of dialogId in the language that the string table
// chooses for threadLanguage, falling back on English; "" for a control
// without a text.
const char* LoadDialogText(int dialogId, int controlId, LANGID threadLanguage);

// The text in exactly this language; nullptr when it is not there.
const char* FindDialogText(int dialogId, int controlId, LANGID language);

// A dialog text in GTK's notation: "&x" becomes "_x", "&&" an "&", and an
// "_" of the text "__".
std::string MnemonicLabel(const std::string& text);

// The letter that "&" marks in text, as UTF-8 and in upper case for the
// Latin letters; "" when none is marked.
std::string MnemonicOf(const std::string& text);

// A label in GTK's notation whose marked letter is not among taken: where it
// is, the mark moves to the label's first letter or digit that is not (none:
// the label keeps no mark). The letter kept is added to taken, in upper case.
std::string LabelWithFreeMnemonic(const std::string& label, std::vector<std::string>& taken);

}  // namespace TravaneTool
