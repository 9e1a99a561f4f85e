/*
 * Keeps the dialogs' texts in one table per language and turns their "&" marks into the "_" marks
 * of GTK labels. LoadDialogText picks a text by dialog, control and language, with English as the
 * fall-back. MnemonicLabel rewrites such a text for a label, and LabelWithFreeMnemonic can then
 * move the mark where its letter is already taken. MnemonicOf reads the letter from the "&" form,
 * so it needs the text as it was before MnemonicLabel. The tables are constant; what changes
 * between calls is the caller's list of taken letters.
 */
#include "Resources/DialogTexts.h"
#include "Resources/ResourceIds.h"
#include "Resources/ToolLanguages.h"

#include <algorithm>
#include <cctype>

namespace TravaneTool {
namespace {

// One control's text on one dialog. The two numbers together are the key, as controls such as
// IDC_STEP_TEXT stand on more than one page. Every table has to end with a row whose text is null:
// the searches have no other bound.
struct Text {
    int dialog;
    // kDialogCaption stands here for the title of the dialog itself.
    int control;
    // UTF-8, with "&" before the mnemonic letter and "\n" where a line is to break.
    const char* text;
};

// Ties a language to the first row of its table. The table's length is not kept; it is found by
// walking to the closing row.
struct Language {
    // Compared as a whole, so a variant of a language does not match by itself; LoadDialogText
    // passes the thread's language through ToolStringLanguage first.
    LANGID id;
    const Text* texts;
};

// Each page's mnemonics differ from one another and from those of the
// wizard's buttons (Back, Next, Finish, Cancel) in GTK's words of the same
// language; the progress dialog's one button, Stop, has its own too.
constexpr Text kEnglishTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "Creating Playlist Files"},
    {IDD_PROGRESS, IDC_STATIC, "Creating playlist files..."},
    {IDD_PROGRESS, IDC_STOP, "&Stop"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "To transfer tracks from Meridan Player to Melodeck, create playlist files of the tracks."},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "Step 1. Create playlist files."},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "Create playlist files\nfor c&ompilation album"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "&Save in:"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "B&rowse..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "Step 2. Register the playlist files with Melodeck."},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "Open Fold&er"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "&Start Melodeck"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Start Melodeck and display My Library.\nDrag the created playlist files to My Library to register the tracks "
     "with Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TITLE,
     "Step 3. Confirm that the playlists and albums were successfully transferred to Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TEXT,
     "Confirm that the albums and playlists were successfully registered with Melodeck:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "Set the display mode to [Album/Playlist] or [Playlists], sort by [Date Imported], and then check that the "
     "imported albums and playlists appear at the top of the list."},
    {0, 0, nullptr},
};

// Rows are found by their two ids, not by their place, and a row left out would show in English.
// Adjacent literals are joined with nothing between them, so the blank has to stand inside one of
// them, as after "erstellten".
constexpr Text kGermanTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "Wiedergabelistendateien werden erstellt"},
    {IDD_PROGRESS, IDC_STATIC, "Die Wiedergabelistendateien werden erstellt..."},
    {IDD_PROGRESS, IDC_STOP, "&Anhalten"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "Erstellen Sie Wiedergabelistendateien der Titel, um Titel aus Meridan Player in Melodeck zu übertragen."},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "Schritt 1. Wiedergabelistendateien erstellen."},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "Wiedergabelistendateien für\n&Kompilationsalben erstellen"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "&Speichern in:"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "D&urchsuchen..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "Schritt 2. Die Wiedergabelistendateien in Melodeck registrieren."},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "&Ordner öffnen"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "Melodeck &starten"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Starten Sie Melodeck, und zeigen Sie \"Meine Bibliothek\" an.\nZiehen Sie die erstellten "
     "Wiedergabelistendateien auf \"Meine Bibliothek\", um die Titel in Melodeck zu registrieren."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TITLE,
     "Schritt 3. Prüfen Sie, ob die Wiedergabelisten und Alben erfolgreich in Melodeck übertragen wurden."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TEXT,
     "Prüfen Sie, ob die Alben und Wiedergabelisten erfolgreich in Melodeck registriert wurden:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "Stellen Sie den Anzeigemodus auf [Album/Wiedergabeliste] oder [Wiedergabelisten], sortieren Sie nach "
     "[Importdatum], und prüfen Sie dann, ob die importierten Alben und Wiedergabelisten oben in der Liste "
     "stehen."},
    {0, 0, nullptr},
};

// The marks are C, E and R on the create page and O and D on the register page. A new label needs
// a letter outside its own page's set.
constexpr Text kFrenchTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "Création des fichiers de liste de lecture"},
    {IDD_PROGRESS, IDC_STATIC, "Création des fichiers de liste de lecture..."},
    {IDD_PROGRESS, IDC_STOP, "&Arrêter"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "Pour transférer des pistes de Meridan Player vers Melodeck, créez des fichiers de liste de lecture des "
     "pistes."},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "Étape 1. Créer les fichiers de liste de lecture."},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "&Créer des fichiers de liste de lecture\npour les compilations"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "&Enregistrer dans :"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "Pa&rcourir..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "Étape 2. Enregistrer les fichiers de liste de lecture dans Melodeck."},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "&Ouvrir le dossier"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "&Démarrer Melodeck"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Démarrez Melodeck et affichez Ma bibliothèque.\nFaites glisser les fichiers de liste de lecture créés vers "
     "Ma bibliothèque pour enregistrer les pistes dans Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TITLE,
     "Étape 3. Vérifiez que les listes de lecture et les albums ont bien été transférés vers Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TEXT,
     "Vérifiez que les albums et les listes de lecture ont bien été enregistrés dans Melodeck :"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "Réglez le mode d'affichage sur [Album/Liste de lecture] ou [Listes de lecture], triez par [Date "
     "d'importation], puis vérifiez que les albums et les listes de lecture importés apparaissent en haut de la "
     "liste."},
    {0, 0, nullptr},
};

// C marks both "Crea file di playlist" and "Apri cartella". That is no clash, as the two stand on
// different pages of the wizard.
constexpr Text kItalianTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "Creazione dei file di playlist"},
    {IDD_PROGRESS, IDC_STATIC, "Creazione dei file di playlist in corso..."},
    {IDD_PROGRESS, IDC_STOP, "&Interrompi"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "Per trasferire i brani da Meridan Player a Melodeck, creare i file di playlist dei brani."},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "Passaggio 1. Creare i file di playlist."},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "&Crea file di playlist\nper gli album compilation"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "Sa&lva in:"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "S&foglia..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "Passaggio 2. Registrare i file di playlist in Melodeck."},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "Apri &cartella"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "&Avvia Melodeck"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Avviare Melodeck e visualizzare La mia libreria.\nTrascinare i file di playlist creati in La mia libreria "
     "per registrare i brani in Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TITLE,
     "Passaggio 3. Verificare che le playlist e gli album siano stati trasferiti in Melodeck."},
    {IDD_CONFIRM_PAGE, IDC_STEP_TEXT, "Verificare che gli album e le playlist siano stati registrati in Melodeck:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "Impostare la modalità di visualizzazione su [Album/Playlist] o [Playlist], ordinare per [Data di "
     "importazione] e verificare che gli album e le playlist importati compaiano all'inizio dell'elenco."},
    {0, 0, nullptr},
};

// A mark need not be on a word's first letter: "C&rear" takes R and "E&xaminar" takes X. Case
// makes no difference when such letters are compared, as MnemonicOf gives them in upper case.
constexpr Text kSpanishTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "Creando archivos de lista de reproducción"},
    {IDD_PROGRESS, IDC_STATIC, "Creando archivos de lista de reproducción..."},
    {IDD_PROGRESS, IDC_STOP, "&Detener"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "Para transferir pistas de Meridan Player a Melodeck, cree archivos de lista de reproducción de las pistas."},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "Paso 1. Crear archivos de lista de reproducción."},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "C&rear archivos de lista de reproducción\npara álbumes recopilatorios"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "&Guardar en:"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "E&xaminar..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "Paso 2. Registrar los archivos de lista de reproducción en Melodeck."},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "&Abrir carpeta"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "&Iniciar Melodeck"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Inicie Melodeck y muestre Mi biblioteca.\nArrastre los archivos de lista de reproducción creados a Mi "
     "biblioteca para registrar las pistas en Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TITLE,
     "Paso 3. Confirmar que las listas de reproducción y los álbumes se transfirieron correctamente a Melodeck."},
    {IDD_CONFIRM_PAGE,
     IDC_STEP_TEXT,
     "Confirme que los álbumes y las listas de reproducción se registraron correctamente en Melodeck:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "Establezca el modo de presentación en [Álbum/Lista de reproducción] o [Listas de reproducción], ordene por "
     "[Fecha de importación] y, a continuación, compruebe que los álbumes y las listas de reproducción importados "
     "aparecen al principio de la lista."},
    {0, 0, nullptr},
};

// Labels in this script carry their mark on a Latin letter in brackets, which one key can type.
// The letters are those of the English table, so a change of mark there does not carry over by
// itself.
constexpr Text kJapaneseTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "プレイリストファイルの作成"},
    {IDD_PROGRESS, IDC_STATIC, "プレイリストファイルを作成しています..."},
    {IDD_PROGRESS, IDC_STOP, "中止(&S)"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "Meridan Player の曲を Melodeck に転送するには、曲のプレイリストファイルを作成します。"},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "手順 1. プレイリストファイルを作成します。"},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "コンピレーションアルバムの\nプレイリストファイルを作成する(&O)"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "保存先(&S):"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "参照(&R)..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "手順 2. プレイリストファイルを Melodeck に登録します。"},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "フォルダを開く(&E)"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "Melodeck を起動(&S)"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Melodeck を起動して [マイライブラリ] を表示します。\n作成したプレイリストファイルを [マイライブラリ] "
     "にドラッグすると、曲が Melodeck に登録されます。"},
    {IDD_CONFIRM_PAGE, IDC_STEP_TITLE, "手順 3. プレイリストとアルバムが Melodeck に転送されたことを確認します。"},
    {IDD_CONFIRM_PAGE, IDC_STEP_TEXT, "アルバムとプレイリストが Melodeck に登録されたことを確認してください:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "表示モードを [アルバム/プレイリスト] または [プレイリスト] にし、[取り込み日] "
     "で並べ替えて、取り込んだアルバムとプレイリストが一覧の先頭に表示されることを確認してください。"},
    {0, 0, nullptr},
};

// Particles are joined to the product names without a blank, and some depend on the name's last
// sound, as in "Melodeck을" and "Melodeck으로" after a consonant. Another name may need other
// particles.
constexpr Text kKoreanTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "재생 목록 파일 만들기"},
    {IDD_PROGRESS, IDC_STATIC, "재생 목록 파일을 만드는 중..."},
    {IDD_PROGRESS, IDC_STOP, "중지(&S)"},
    {IDD_CREATE_PAGE,
     IDC_STEP_TEXT,
     "Meridan Player의 트랙을 Melodeck으로 전송하려면 트랙의 재생 목록 파일을 만드십시오."},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "1단계. 재생 목록 파일을 만듭니다."},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "컴필레이션 앨범의\n재생 목록 파일 만들기(&O)"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "저장 위치(&S):"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "찾아보기(&R)..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "2단계. 재생 목록 파일을 Melodeck에 등록합니다."},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "폴더 열기(&E)"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "Melodeck 시작(&S)"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "Melodeck을 시작하고 [내 라이브러리]를 표시하십시오.\n만든 재생 목록 파일을 [내 라이브러리]로 끌어 놓으면 "
     "트랙이 Melodeck에 등록됩니다."},
    {IDD_CONFIRM_PAGE, IDC_STEP_TITLE, "3단계. 재생 목록과 앨범이 Melodeck으로 전송되었는지 확인합니다."},
    {IDD_CONFIRM_PAGE, IDC_STEP_TEXT, "앨범과 재생 목록이 Melodeck에 등록되었는지 확인하십시오:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "표시 모드를 [앨범/재생 목록] 또는 [재생 목록]으로 설정하고 [가져온 날짜]순으로 정렬한 다음, 가져온 앨범과 "
     "재생 목록이 목록 맨 위에 나타나는지 확인하십시오."},
    {0, 0, nullptr},
};

// The quotation marks around the library's name are the curved ones, which need no backslash
// inside a literal, unlike the straight ones in the German table.
constexpr Text kSimplifiedChineseTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "正在创建播放列表文件"},
    {IDD_PROGRESS, IDC_STATIC, "正在创建播放列表文件..."},
    {IDD_PROGRESS, IDC_STOP, "停止(&S)"},
    {IDD_CREATE_PAGE, IDC_STEP_TEXT, "要将曲目从 Meridan Player 传输到 Melodeck，请创建曲目的播放列表文件。"},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "步骤 1. 创建播放列表文件。"},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "为合辑专辑创建\n播放列表文件(&O)"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "保存位置(&S):"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "浏览(&R)..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "步骤 2. 将播放列表文件注册到 Melodeck。"},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "打开文件夹(&E)"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "启动 Melodeck(&S)"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "启动 Melodeck 并显示“我的媒体库”。\n将创建的播放列表文件拖到“我的媒体库”，即可将曲目注册到 Melodeck。"},
    {IDD_CONFIRM_PAGE, IDC_STEP_TITLE, "步骤 3. 确认播放列表和专辑已成功传输到 Melodeck。"},
    {IDD_CONFIRM_PAGE, IDC_STEP_TEXT, "请确认专辑和播放列表已成功注册到 Melodeck:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "将显示模式设置为 [专辑/播放列表] 或 [播放列表]，按 [导入日期] "
     "排序，然后检查导入的专辑和播放列表是否显示在列表顶部。"},
    {0, 0, nullptr},
};

// Not the simplified table in other characters: the terms differ too, with 檔案 for 文件 and 登錄 for
// 注册. A changed text has to be worded for each of the two.
constexpr Text kTraditionalChineseTexts[] = {
    {IDD_PROGRESS, kDialogCaption, "正在建立播放清單檔案"},
    {IDD_PROGRESS, IDC_STATIC, "正在建立播放清單檔案..."},
    {IDD_PROGRESS, IDC_STOP, "停止(&S)"},
    {IDD_CREATE_PAGE, IDC_STEP_TEXT, "若要將曲目從 Meridan Player 傳輸至 Melodeck，請建立曲目的播放清單檔案。"},
    {IDD_CREATE_PAGE, IDC_STEP_TITLE, "步驟 1. 建立播放清單檔案。"},
    {IDD_CREATE_PAGE, IDC_COMPILATION, "為合輯專輯建立\n播放清單檔案(&O)"},
    {IDD_CREATE_PAGE, IDC_SAVE_IN, "儲存於(&S):"},
    {IDD_CREATE_PAGE, IDC_BROWSE, "瀏覽(&R)..."},
    {IDD_REGISTER_PAGE, IDC_STEP_TITLE, "步驟 2. 將播放清單檔案登錄至 Melodeck。"},
    {IDD_REGISTER_PAGE, IDC_OPEN_FOLDER, "開啟資料夾(&E)"},
    {IDD_REGISTER_PAGE, IDC_START_JUKEBOX, "啟動 Melodeck(&S)"},
    {IDD_REGISTER_PAGE,
     IDC_STEP_TEXT,
     "啟動 Melodeck 並顯示「我的媒體櫃」。\n將建立的播放清單檔案拖曳至「我的媒體櫃」，即可將曲目登錄至 Melodeck。"},
    {IDD_CONFIRM_PAGE, IDC_STEP_TITLE, "步驟 3. 確認播放清單和專輯已成功傳輸至 Melodeck。"},
    {IDD_CONFIRM_PAGE, IDC_STEP_TEXT, "請確認專輯和播放清單已成功登錄至 Melodeck:"},
    {IDD_CONFIRM_PAGE,
     IDC_CHECK_TEXT,
     "將顯示模式設定為 [專輯/播放清單] 或 [播放清單]，依 [匯入日期] "
     "排序，然後檢查匯入的專輯和播放清單是否顯示在清單頂端。"},
    {0, 0, nullptr},
};

// Each entry of PLEXT_TOOL_LANGUAGES becomes one row, its name pasted between "k" and "Texts": the
// name German gives kGermanTexts. An entry without a table of that name stops the build, so the
// list and the tables have to grow together. LocaleName is not used here.
constexpr Language kLanguages[] = {
#define PLEXT_LANGUAGE_TEXTS(Name, Id, LocaleName) {Id, k##Name##Texts},
    PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE_TEXTS)
#undef PLEXT_LANGUAGE_TEXTS
};

// The length of the UTF-8 sequence that begins with byte.
std::size_t SequenceLength(unsigned char byte) { return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4; }

}  // namespace

// Lists the controls that have a text on the dialog, in table order: kDialogCaption, IDC_STATIC
// and IDC_STOP for IDD_PROGRESS. It reads the English table alone, so a control that only another
// language had would not be listed. An unknown dialog gives an empty list.
std::vector<int> DialogTextControls(int dialogId)
{
    std::vector<int> controls;
    for (const Text* t = kEnglishTexts; t->text; ++t)
        if (t->dialog == dialogId) controls.push_back(t->control);
    return controls;
}

// Searches the one language without a fall-back. Null means that the language has no table or its
// table no such row, which lets the caller try another. A text found is a constant that lives as
// long as the program.
const char* FindDialogText(int dialogId, int controlId, LANGID language)
{
    for (const Language& l : kLanguages) {
        if (l.id != language) continue;
        for (const Text* t = l.texts; t->text; ++t)
            if (t->dialog == dialogId && t->control == controlId) return t->text;
    }
    return nullptr;
}

// The result is never null, so it can be made into a std::string without a test; "" means that
// English has no such text either.
const char* LoadDialogText(int dialogId, int controlId, LANGID threadLanguage)
{
    if (const char* text = FindDialogText(dialogId, controlId, ToolStringLanguage(threadLanguage))) return text;
    // Fills in for a single row that the chosen language lacks, so one dialog may show two
    // languages rather than an empty control.
    if (const char* text = FindDialogText(dialogId, controlId, kEnglish)) return text;
    return "";
}

// Rewrites the text in one pass: "Open Fold&er" becomes "Open Fold_er" and "A_B && C" becomes
// "A__B & C". A "&" at the very end marks nothing and is dropped. Going byte by byte is enough for
// UTF-8, as no byte of a longer sequence equals "&" or "_".
std::string MnemonicLabel(const std::string& text)
{
    std::string label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // GTK takes a single underscore for the mark and a double one for an underscore to show,
        // so the text's own is doubled.
        if (text[i] == '_') label += "__";
        else if (text[i] != '&') label += text[i];
        else if (i + 1 < text.size()) {
            // "&&" is an ampersand; "&" before any other letter marks it.
            if (text[++i] != '&') label += '_';
            // For a longer character this adds the first byte only; the others follow as ordinary
            // bytes in the next rounds, so the mark still stands before the whole character.
            label += text[i];
        }
    }
    return label;
}

// Gives the first marked letter in the form in which letters are compared: "Open Fold&er" gives
// "E", "保存先(&S):" gives "S", and a text without a mark gives "". LabelWithFreeMnemonic keeps its
// taken letters in the same form, so this result can go into that list.
std::string MnemonicOf(const std::string& text)
{
    // The bound leaves out the last byte, so that text[i + 1] is there to read.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // Passes the second half of "&&" as well; otherwise "&&A" would seem to mark A.
            ++i;
            continue;
        }
        // The whole character is taken, not its first byte: after "&" the lead byte 0xC3 of "É"
        // gives a length of 2. Where the text ends early, substr stops with it.
        std::string letter = text.substr(i + 1, SequenceLength(static_cast<unsigned char>(text[i + 1])));
        // Only a one-byte letter is folded, since changing single bytes could spoil a longer
        // sequence. The inner cast is needed because std::toupper does not accept negative values
        // other than EOF.
        if (letter.size() == 1) letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
        return letter;
    }
    return "";
}

// Takes a label in the "_" form and keeps its mark where the letter is free, or else moves it to
// the first free letter or digit. With "O" taken, "_Open" becomes "O_pen" and "P" joins the list.
// Labels handled earlier therefore win, and the order of the calls decides who keeps a letter. A
// label without a mark comes back as it was, and one without a free letter loses its mark; neither
// adds to taken.
std::string LabelWithFreeMnemonic(const std::string& label, std::vector<std::string>& taken)
{
    // The label's characters, its mark taken out, and the one that was marked.
    std::string plain;
    // npos says that there is no mark: at first that the label has none, later that no letter was
    // free.
    std::size_t marked = std::string::npos;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '_' && i + 1 < label.size() && label[i + 1] == '_') {
            // The pair stays doubled, as the result is a "_" label again. Pairs are tested first,
            // so that neither half is read as a mark.
            plain += "__";
            ++i;
        } else if (label[i] == '_' && marked == std::string::npos && i + 1 < label.size()) {
            // The place that the marked letter is about to get in plain, as the mark itself is not
            // copied: "Open Fold_er" gives 9. Only the first single underscore counts; a later one
            // is left out of plain.
            marked = plain.size();
        } else if (label[i] != '_') {
            plain += label[i];
        }
    }
    // The character at a place in plain, in MnemonicOf's form. The place has to be the first byte
    // of a character within plain.
    auto key = [&](std::size_t at) {
        std::string letter = plain.substr(at, SequenceLength(static_cast<unsigned char>(plain[at])));
        if (letter.size() == 1) letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
        return letter;
    };
    auto free = [&](std::size_t at) { return std::find(taken.begin(), taken.end(), key(at)) == taken.end(); };
    // This has to come before the first use of marked as a place, as key cannot read at npos.
    if (marked == std::string::npos) return label;
    if (!free(marked)) {
        // Cleared so that, after the search, npos can only mean that nothing was free.
        marked = std::string::npos;
        // Steps by whole characters, so that key is not asked about a place in the middle of a
        // sequence.
        for (std::size_t at = 0; at < plain.size(); at += SequenceLength(static_cast<unsigned char>(plain[at]))) {
            if (plain[at] == '_') {
                // Goes to the pair's second underscore, and the loop's own step goes past it: in
                // "a__b" from place 1 to place 3.
                ++at;  // an underscore of the text, written twice
                continue;
            }
            // In the C locale std::isalnum accepts only ASCII letters and digits, so blanks,
            // brackets and the bytes of longer characters are passed over. "中止(_S)" with "S" taken
            // thus has no other candidate and becomes "中止(S)".
            if (std::isalnum(static_cast<unsigned char>(plain[at])) && free(at)) {
                marked = at;
                break;
            }
        }
        if (marked == std::string::npos) return plain;
    }
    // Reached with the label's own mark or a moved one; the letter is recorded in either case, so
    // that the next label with the same list keeps clear of it.
    taken.push_back(key(marked));
    return plain.substr(0, marked) + "_" + plain.substr(marked);
}

}  // namespace TravaneTool
