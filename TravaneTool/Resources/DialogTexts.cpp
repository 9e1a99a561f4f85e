#include "Resources/DialogTexts.h"
#include "Resources/ToolLanguages.h"

#include <algorithm>
#include <cctype>

namespace TravaneTool {
namespace {

struct Text {
    int dialog;
    int control;
    const char* text;
};

struct Language {
    LANGID id;
    const Text* texts;
};

// Each page's mnemonics differ from one another and from those of the
// wizard's buttons (Back, Next, Finish, Cancel) in GTK's words of the same
// language; the progress dialog's one button, Stop, has its own too.
constexpr Text kEnglishTexts[] = {
    {9, kDialogCaption, "Creating Playlist Files"},
    {9, -1, "Creating playlist files..."},
    {9, 1, "&Stop"},
    {129, 1015, "To transfer tracks from Meridan Player to Melodeck, create playlist files of the tracks."},
    {129, 1013, "Step 1. Create playlist files."},
    {129, 1001, "Create playlist files\nfor c&ompilation album"},
    {129, 1016, "&Save in:"},
    {129, 1008, "B&rowse..."},
    {130, 1013, "Step 2. Register the playlist files with Melodeck."},
    {130, 1001, "Open Fold&er"},
    {130, 1003, "&Start Melodeck"},
    {130,
     1015,
     "Start Melodeck and display My Library.\nDrag the created playlist files to My Library to register the tracks "
     "with Melodeck."},
    {131, 1013, "Step 3. Confirm that the playlists and albums were successfully transferred to Melodeck."},
    {131, 1015, "Confirm that the albums and playlists were successfully registered with Melodeck:"},
    {131,
     1016,
     "Set the display mode to [Album/Playlist] or [Playlists], sort by [Date Imported], and then check that the "
     "imported albums and playlists appear at the top of the list."},
    {0, 0, nullptr},
};

constexpr Text kGermanTexts[] = {
    {9, kDialogCaption, "Wiedergabelistendateien werden erstellt"},
    {9, -1, "Die Wiedergabelistendateien werden erstellt..."},
    {9, 1, "&Anhalten"},
    {129,
     1015,
     "Erstellen Sie Wiedergabelistendateien der Titel, um Titel aus Meridan Player in Melodeck zu übertragen."},
    {129, 1013, "Schritt 1. Wiedergabelistendateien erstellen."},
    {129, 1001, "Wiedergabelistendateien für\n&Kompilationsalben erstellen"},
    {129, 1016, "&Speichern in:"},
    {129, 1008, "D&urchsuchen..."},
    {130, 1013, "Schritt 2. Die Wiedergabelistendateien in Melodeck registrieren."},
    {130, 1001, "&Ordner öffnen"},
    {130, 1003, "Melodeck &starten"},
    {130,
     1015,
     "Starten Sie Melodeck, und zeigen Sie \"Meine Bibliothek\" an.\nZiehen Sie die erstellten "
     "Wiedergabelistendateien auf \"Meine Bibliothek\", um die Titel in Melodeck zu registrieren."},
    {131, 1013, "Schritt 3. Prüfen Sie, ob die Wiedergabelisten und Alben erfolgreich in Melodeck übertragen wurden."},
    {131, 1015, "Prüfen Sie, ob die Alben und Wiedergabelisten erfolgreich in Melodeck registriert wurden:"},
    {131,
     1016,
     "Stellen Sie den Anzeigemodus auf [Album/Wiedergabeliste] oder [Wiedergabelisten], sortieren Sie nach "
     "[Importdatum], und prüfen Sie dann, ob die importierten Alben und Wiedergabelisten oben in der Liste "
     "stehen."},
    {0, 0, nullptr},
};

constexpr Text kFrenchTexts[] = {
    {9, kDialogCaption, "Création des fichiers de liste de lecture"},
    {9, -1, "Création des fichiers de liste de lecture..."},
    {9, 1, "&Arrêter"},
    {129,
     1015,
     "Pour transférer des pistes de Meridan Player vers Melodeck, créez des fichiers de liste de lecture des "
     "pistes."},
    {129, 1013, "Étape 1. Créer les fichiers de liste de lecture."},
    {129, 1001, "&Créer des fichiers de liste de lecture\npour les compilations"},
    {129, 1016, "&Enregistrer dans :"},
    {129, 1008, "Pa&rcourir..."},
    {130, 1013, "Étape 2. Enregistrer les fichiers de liste de lecture dans Melodeck."},
    {130, 1001, "&Ouvrir le dossier"},
    {130, 1003, "&Démarrer Melodeck"},
    {130,
     1015,
     "Démarrez Melodeck et affichez Ma bibliothèque.\nFaites glisser les fichiers de liste de lecture créés vers "
     "Ma bibliothèque pour enregistrer les pistes dans Melodeck."},
    {131, 1013, "Étape 3. Vérifiez que les listes de lecture et les albums ont bien été transférés vers Melodeck."},
    {131, 1015, "Vérifiez que les albums et les listes de lecture ont bien été enregistrés dans Melodeck :"},
    {131,
     1016,
     "Réglez le mode d'affichage sur [Album/Liste de lecture] ou [Listes de lecture], triez par [Date "
     "d'importation], puis vérifiez que les albums et les listes de lecture importés apparaissent en haut de la "
     "liste."},
    {0, 0, nullptr},
};

constexpr Text kItalianTexts[] = {
    {9, kDialogCaption, "Creazione dei file di playlist"},
    {9, -1, "Creazione dei file di playlist in corso..."},
    {9, 1, "&Interrompi"},
    {129, 1015, "Per trasferire i brani da Meridan Player a Melodeck, creare i file di playlist dei brani."},
    {129, 1013, "Passaggio 1. Creare i file di playlist."},
    {129, 1001, "&Crea file di playlist\nper gli album compilation"},
    {129, 1016, "Sa&lva in:"},
    {129, 1008, "S&foglia..."},
    {130, 1013, "Passaggio 2. Registrare i file di playlist in Melodeck."},
    {130, 1001, "Apri &cartella"},
    {130, 1003, "&Avvia Melodeck"},
    {130,
     1015,
     "Avviare Melodeck e visualizzare La mia libreria.\nTrascinare i file di playlist creati in La mia libreria "
     "per registrare i brani in Melodeck."},
    {131, 1013, "Passaggio 3. Verificare che le playlist e gli album siano stati trasferiti in Melodeck."},
    {131, 1015, "Verificare che gli album e le playlist siano stati registrati in Melodeck:"},
    {131,
     1016,
     "Impostare la modalità di visualizzazione su [Album/Playlist] o [Playlist], ordinare per [Data di "
     "importazione] e verificare che gli album e le playlist importati compaiano all'inizio dell'elenco."},
    {0, 0, nullptr},
};

constexpr Text kSpanishTexts[] = {
    {9, kDialogCaption, "Creando archivos de lista de reproducción"},
    {9, -1, "Creando archivos de lista de reproducción..."},
    {9, 1, "&Detener"},
    {129,
     1015,
     "Para transferir pistas de Meridan Player a Melodeck, cree archivos de lista de reproducción de las pistas."},
    {129, 1013, "Paso 1. Crear archivos de lista de reproducción."},
    {129, 1001, "C&rear archivos de lista de reproducción\npara álbumes recopilatorios"},
    {129, 1016, "&Guardar en:"},
    {129, 1008, "E&xaminar..."},
    {130, 1013, "Paso 2. Registrar los archivos de lista de reproducción en Melodeck."},
    {130, 1001, "&Abrir carpeta"},
    {130, 1003, "&Iniciar Melodeck"},
    {130,
     1015,
     "Inicie Melodeck y muestre Mi biblioteca.\nArrastre los archivos de lista de reproducción creados a Mi "
     "biblioteca para registrar las pistas en Melodeck."},
    {131,
     1013,
     "Paso 3. Confirmar que las listas de reproducción y los álbumes se transfirieron correctamente a Melodeck."},
    {131, 1015, "Confirme que los álbumes y las listas de reproducción se registraron correctamente en Melodeck:"},
    {131,
     1016,
     "Establezca el modo de presentación en [Álbum/Lista de reproducción] o [Listas de reproducción], ordene por "
     "[Fecha de importación] y, a continuación, compruebe que los álbumes y las listas de reproducción importados "
     "aparecen al principio de la lista."},
    {0, 0, nullptr},
};

constexpr Text kJapaneseTexts[] = {
    {9, kDialogCaption, "プレイリストファイルの作成"},
    {9, -1, "プレイリストファイルを作成しています..."},
    {9, 1, "中止(&S)"},
    {129, 1015, "Meridan Player の曲を Melodeck に転送するには、曲のプレイリストファイルを作成します。"},
    {129, 1013, "手順 1. プレイリストファイルを作成します。"},
    {129, 1001, "コンピレーションアルバムの\nプレイリストファイルを作成する(&O)"},
    {129, 1016, "保存先(&S):"},
    {129, 1008, "参照(&R)..."},
    {130, 1013, "手順 2. プレイリストファイルを Melodeck に登録します。"},
    {130, 1001, "フォルダを開く(&E)"},
    {130, 1003, "Melodeck を起動(&S)"},
    {130,
     1015,
     "Melodeck を起動して [マイライブラリ] を表示します。\n作成したプレイリストファイルを [マイライブラリ] "
     "にドラッグすると、曲が Melodeck に登録されます。"},
    {131, 1013, "手順 3. プレイリストとアルバムが Melodeck に転送されたことを確認します。"},
    {131, 1015, "アルバムとプレイリストが Melodeck に登録されたことを確認してください:"},
    {131,
     1016,
     "表示モードを [アルバム/プレイリスト] または [プレイリスト] にし、[取り込み日] "
     "で並べ替えて、取り込んだアルバムとプレイリストが一覧の先頭に表示されることを確認してください。"},
    {0, 0, nullptr},
};

constexpr Text kKoreanTexts[] = {
    {9, kDialogCaption, "재생 목록 파일 만들기"},
    {9, -1, "재생 목록 파일을 만드는 중..."},
    {9, 1, "중지(&S)"},
    {129, 1015, "Meridan Player의 트랙을 Melodeck으로 전송하려면 트랙의 재생 목록 파일을 만드십시오."},
    {129, 1013, "1단계. 재생 목록 파일을 만듭니다."},
    {129, 1001, "컴필레이션 앨범의\n재생 목록 파일 만들기(&O)"},
    {129, 1016, "저장 위치(&S):"},
    {129, 1008, "찾아보기(&R)..."},
    {130, 1013, "2단계. 재생 목록 파일을 Melodeck에 등록합니다."},
    {130, 1001, "폴더 열기(&E)"},
    {130, 1003, "Melodeck 시작(&S)"},
    {130,
     1015,
     "Melodeck을 시작하고 [내 라이브러리]를 표시하십시오.\n만든 재생 목록 파일을 [내 라이브러리]로 끌어 놓으면 "
     "트랙이 Melodeck에 등록됩니다."},
    {131, 1013, "3단계. 재생 목록과 앨범이 Melodeck으로 전송되었는지 확인합니다."},
    {131, 1015, "앨범과 재생 목록이 Melodeck에 등록되었는지 확인하십시오:"},
    {131,
     1016,
     "표시 모드를 [앨범/재생 목록] 또는 [재생 목록]으로 설정하고 [가져온 날짜]순으로 정렬한 다음, 가져온 앨범과 "
     "재생 목록이 목록 맨 위에 나타나는지 확인하십시오."},
    {0, 0, nullptr},
};

constexpr Text kSimplifiedChineseTexts[] = {
    {9, kDialogCaption, "正在创建播放列表文件"},
    {9, -1, "正在创建播放列表文件..."},
    {9, 1, "停止(&S)"},
    {129, 1015, "要将曲目从 Meridan Player 传输到 Melodeck，请创建曲目的播放列表文件。"},
    {129, 1013, "步骤 1. 创建播放列表文件。"},
    {129, 1001, "为合辑专辑创建\n播放列表文件(&O)"},
    {129, 1016, "保存位置(&S):"},
    {129, 1008, "浏览(&R)..."},
    {130, 1013, "步骤 2. 将播放列表文件注册到 Melodeck。"},
    {130, 1001, "打开文件夹(&E)"},
    {130, 1003, "启动 Melodeck(&S)"},
    {130,
     1015,
     "启动 Melodeck 并显示“我的媒体库”。\n将创建的播放列表文件拖到“我的媒体库”，即可将曲目注册到 Melodeck。"},
    {131, 1013, "步骤 3. 确认播放列表和专辑已成功传输到 Melodeck。"},
    {131, 1015, "请确认专辑和播放列表已成功注册到 Melodeck:"},
    {131,
     1016,
     "将显示模式设置为 [专辑/播放列表] 或 [播放列表]，按 [导入日期] "
     "排序，然后检查导入的专辑和播放列表是否显示在列表顶部。"},
    {0, 0, nullptr},
};

constexpr Text kTraditionalChineseTexts[] = {
    {9, kDialogCaption, "正在建立播放清單檔案"},
    {9, -1, "正在建立播放清單檔案..."},
    {9, 1, "停止(&S)"},
    {129, 1015, "若要將曲目從 Meridan Player 傳輸至 Melodeck，請建立曲目的播放清單檔案。"},
    {129, 1013, "步驟 1. 建立播放清單檔案。"},
    {129, 1001, "為合輯專輯建立\n播放清單檔案(&O)"},
    {129, 1016, "儲存於(&S):"},
    {129, 1008, "瀏覽(&R)..."},
    {130, 1013, "步驟 2. 將播放清單檔案登錄至 Melodeck。"},
    {130, 1001, "開啟資料夾(&E)"},
    {130, 1003, "啟動 Melodeck(&S)"},
    {130,
     1015,
     "啟動 Melodeck 並顯示「我的媒體櫃」。\n將建立的播放清單檔案拖曳至「我的媒體櫃」，即可將曲目登錄至 Melodeck。"},
    {131, 1013, "步驟 3. 確認播放清單和專輯已成功傳輸至 Melodeck。"},
    {131, 1015, "請確認專輯和播放清單已成功登錄至 Melodeck:"},
    {131,
     1016,
     "將顯示模式設定為 [專輯/播放清單] 或 [播放清單]，依 [匯入日期] "
     "排序，然後檢查匯入的專輯和播放清單是否顯示在清單頂端。"},
    {0, 0, nullptr},
};

constexpr Language kLanguages[] = {
#define PLEXT_LANGUAGE_TEXTS(Name, Id, LocaleName) {Id, k##Name##Texts},
    PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE_TEXTS)
#undef PLEXT_LANGUAGE_TEXTS
};

// The length of the UTF-8 sequence that begins with byte.
std::size_t SequenceLength(unsigned char byte) { return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4; }

}  // namespace

std::vector<int> DialogTextControls(int dialogId)
{
    std::vector<int> controls;
    for (const Text* t = kEnglishTexts; t->text; ++t)
        if (t->dialog == dialogId) controls.push_back(t->control);
    return controls;
}

const char* FindDialogText(int dialogId, int controlId, LANGID language)
{
    for (const Language& l : kLanguages) {
        if (l.id != language) continue;
        for (const Text* t = l.texts; t->text; ++t)
            if (t->dialog == dialogId && t->control == controlId) return t->text;
    }
    return nullptr;
}

const char* LoadDialogText(int dialogId, int controlId, LANGID threadLanguage)
{
    if (const char* text = FindDialogText(dialogId, controlId, ToolStringLanguage(threadLanguage))) return text;
    if (const char* text = FindDialogText(dialogId, controlId, kEnglish)) return text;
    return "";
}

std::string MnemonicLabel(const std::string& text)
{
    std::string label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') label += "__";
        else if (text[i] != '&') label += text[i];
        else if (i + 1 < text.size()) {
            // "&&" is an ampersand; "&" before any other letter marks it.
            if (text[++i] != '&') label += '_';
            label += text[i];
        }
    }
    return label;
}

std::string MnemonicOf(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        std::string letter = text.substr(i + 1, SequenceLength(static_cast<unsigned char>(text[i + 1])));
        if (letter.size() == 1) letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
        return letter;
    }
    return "";
}

std::string LabelWithFreeMnemonic(const std::string& label, std::vector<std::string>& taken)
{
    // The label's characters, its mark taken out, and the one that was marked.
    std::string plain;
    std::size_t marked = std::string::npos;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '_' && i + 1 < label.size() && label[i + 1] == '_') {
            plain += "__";
            ++i;
        } else if (label[i] == '_' && marked == std::string::npos && i + 1 < label.size()) {
            marked = plain.size();
        } else if (label[i] != '_') {
            plain += label[i];
        }
    }
    auto key = [&](std::size_t at) {
        std::string letter = plain.substr(at, SequenceLength(static_cast<unsigned char>(plain[at])));
        if (letter.size() == 1) letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
        return letter;
    };
    auto free = [&](std::size_t at) { return std::find(taken.begin(), taken.end(), key(at)) == taken.end(); };
    if (marked == std::string::npos) return label;
    if (!free(marked)) {
        marked = std::string::npos;
        for (std::size_t at = 0; at < plain.size(); at += SequenceLength(static_cast<unsigned char>(plain[at]))) {
            if (plain[at] == '_') {
                ++at;  // an underscore of the text, written twice
                continue;
            }
            if (std::isalnum(static_cast<unsigned char>(plain[at])) && free(at)) {
                marked = at;
                break;
            }
        }
        if (marked == std::string::npos) return plain;
    }
    taken.push_back(key(marked));
    return plain.substr(0, marked) + "_" + plain.substr(marked);
}

}  // namespace TravaneTool
