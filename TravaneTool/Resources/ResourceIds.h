#pragma once
// The identifiers of the tool's dialogs, controls and pictures. The dialog
// resources, the dialog texts and the pictures are keyed by these numbers: a
// control's builder id is "c" and its number.

namespace TravaneTool {

// Dialogs.
inline constexpr int IDD_PROGRESS = 9;  // the export's progress dialog
inline constexpr int IDD_CREATE_PAGE = 129;
inline constexpr int IDD_REGISTER_PAGE = 130;
inline constexpr int IDD_CONFIRM_PAGE = 131;

// Pictures.
inline constexpr int IDB_CONFIRM_PICTURE = 132;
inline constexpr int IDB_REGISTER_PICTURE = 135;
inline constexpr int IDB_CREATE_PICTURE = 136;

// Controls of every dialog: a text that no code reaches.
inline constexpr int IDC_STATIC = -1;

// Controls of the progress dialog.
inline constexpr int IDC_STOP = 1;  // its OK button: it stops the export
inline constexpr int IDC_PROGRESS = 1001;

// Controls that every page has.
inline constexpr int IDC_STEP_TITLE = 1013;
inline constexpr int IDC_TITLE_LINE = 1014;  // the line under the title
inline constexpr int IDC_STEP_TEXT = 1015;

// Step 1.
inline constexpr int IDC_COMPILATION = 1001;  // check box
inline constexpr int IDC_FOLDER = 1007;       // folder edit control
inline constexpr int IDC_BROWSE = 1008;
inline constexpr int IDC_CREATE_PICTURE = 1011;
inline constexpr int IDC_SAVE_IN = 1016;  // the folder's label

// Step 2.
inline constexpr int IDC_OPEN_FOLDER = 1001;
inline constexpr int IDC_START_JUKEBOX = 1003;
inline constexpr int IDC_REGISTER_PICTURE = 1010;

// Step 3.
inline constexpr int IDC_CONFIRM_PICTURE = 1011;
inline constexpr int IDC_CHECK_TEXT = 1016;  // how to check, under the step's text

}  // namespace TravaneTool
