/*
 * Holds the tool's messages and labels in one table per language, and looks them up by number and
 * language. A request goes from LoadToolString through ToolStringLanguage, which turns the
 * thread's language into one that has a table, to FindToolString, which reads that table; a miss
 * there falls back on English and then on an empty string. FormatToolString builds on this and
 * puts its arguments in place of the "%s" marks, from left to right. The tables are constant and
 * nothing here keeps state, so calls may come in any order and from several threads. The list in
 * ToolLanguages.h decides which tables are reachable, and the static_asserts tie each listed
 * language to a locale.
 */
#include "StringTable.h"

#include "Locale.h"
#include "ToolLanguages.h"

namespace TravaneTool {
namespace {

// One message of a table. A table is a plain array of these that ends with {0, nullptr}; its
// length is stored nowhere, so FindToolString relies on that last entry to stop. A table without
// it would be read past its end.
struct Text {
    // The number that callers ask for, the same in every language. Within a table it must be
    // unique, since the search returns the first match and would never reach a second entry. The
    // numbers have gaps, such as 203 and 206, and nothing needs them to be in order, because the
    // search compares them one by one.
    unsigned id;
    // A string literal, so it lives as long as the program and nobody frees it. nullptr is kept
    // for the end entry: a message with a null text would cut off every message after it. An empty
    // literal, by contrast, would count as a text that was found.
    const char* text;
};

// Joins a language identifier to its table. It holds only a pointer to the first entry, so the
// table's length is lost here and the end entry has to mark it.
struct Language {
    // The full identifier, region included. FindLanguage compares it whole, while
    // ToolStringLanguage also compares its primary part, the low ten bits.
    LANGID id;
    // Points to one of the constant tables below and is not owned. The array's size does not come
    // along, so a range-based loop over it is not possible.
    const Text* texts;
};

// The table that LoadToolString falls back on, so a new message has to be added here at least. Its
// "%s" marks fix the order of the arguments for every language: FormatToolString fills them from
// left to right and knows no numbered marks, so a translation must keep both their count and their
// order. Text 302 is different: its "%08X" is a printf mark for a number, which FormatToolString
// leaves as it stands. Text 214 takes its limit through "%s", so the caller must pass the number
// as text.
constexpr Text kEnglishTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Meridan Player Playlist File"},
    {104, "Meridan Player All Tracks"},
    {105, "Select a folder"},
    {106, "Make &New Folder"},
    {107, "New Folder"},
    {108, "Reading…"},
    {109, "The new folder will be made once this folder has been read."},
    {110, "Checking…"},
    {201, "The Meridan Player Playlist Export Tool is already running."},
    {202, "Cannot start %s because it is already being used by another user."},
    {204,
     "Cannot start this program because Meridan Player is not installed or a newer version of Meridan Player is "
     "needed.\nPlease update to Meridan Player Ver. 1.0.04 or later."},
    {205, "To use this program, you must log on using an account that has Administrator\nor Power User privileges."},
    {207, "Your computer does not need to run Meridan Player Playlist Export Tool.\n\nThe program will now quit."},
    {208,
     "Meridan Player is already running.\nQuit Meridan Player before starting Meridan Player Playlist Export Tool."},
    {209,
     "Cannot start Melodeck because Melodeck is not installed or a newer version of Melodeck is needed.\nPlease "
     "upgrade to Melodeck LX (Melodeck Ver. 4.0) or later."},
    {210, "Cannot access the selected \"Save in\" folder.\n\n%s"},
    {211, "Cannot start %s because its lock, the local socket %s (see \"ss -xlp\"), cannot be created.\n\n%s"},
    {212,
     "The name of the \"Save in\" folder cannot be typed: it holds characters that cannot be shown.\nChoose the folder "
     "with Browse.\n\n%s"},
    {213, "Cannot access the selected \"Save in\" folder.\n\n%s\n\n%s"},
    {214,
     "The path of this folder is too long: a folder path may have at most %s characters.\nChoose a folder with a "
     "shorter path."},
    {215, "This folder already holds a file or folder of that name. Type another name."},
    {216, "A folder's name cannot contain \"/\". Type another name."},
    {217, "You may not make folders in this folder. Choose another folder."},
    {218, "A folder's name cannot contain control characters, such as a line break or a tab. Type another name."},
    {301, "The playlist files were successfully created."},
    {302, "Creation of the playlist files failed.\n\nerror code (0x%08X)"},
    {303, "Would you like to stop the process and quit the Playlist Export Tool?"},
    {304, "Did you register the playlist files with Melodeck?"},
    {305,
     "No tracks are registered with Meridan Player.\nYou do not need to run Meridan Player Playlist Export "
     "Tool.\n\nThe program will now quit."},
    {306, "The specified folder does not exist. Would you like to create it?"},
    {307, "The export cannot be stopped: the file %s cannot be created in the folder\n%s\n\n%s"},
    {308, "The export cannot begin: the file %s in the folder\n%s\ncannot be removed.\n\n%s"},
    {309,
     "The export cannot begin: the file %s in the folder\n%s\nbelongs to another user (%s). Only files of your own are "
     "removed."},
    {310, "The export was stopped by the file %s in the folder\n%s\nwhich this program did not create."},
    {311, "The export cannot begin: another user could replace or change\n%s\n\n%s"},
    {312, "It belongs to another user (%s). What the export runs must belong to you or to root."},
    {313, "Users other than its owner may write to it."},
    {314,
     "Other users may write to this folder, and it has no sticky bit to keep them from renaming or removing what it "
     "holds."},
    {315, "The export cannot begin: cannot examine\n%s\n\n%s"},
    {316, "The file belongs to %s."},
    {317, "The file is no longer there."},
    {318, "The export cannot begin: cannot use\n%s\n\n%s"},
    {319,
     "The playlist files cannot be saved in the selected \"Save in\" folder\n%s\n\n%s belongs to another user (%s), "
     "who could move the folder that the export writes to and put another in its place. Choose a folder that belongs "
     "to you or to root."},
    {320,
     "The export cannot begin: its progress window is made in the folder\n%s\nwhich belongs to another user (%s), who "
     "could take the window's place. Only a folder of your own may hold it."},
    {321, "%s\n\nThe folder cannot be opened:\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// German puts verbs at the end of the sentence, so a path on a line of its own needs care. Some
// messages close with a colon before the path, as 307 and 311 do; others go on after it, as 308
// does with "kann nicht entfernt werden". The "\n" on both sides of such a "%s" is part of the
// sentence's layout and has to stay when the wording changes. Texts 210, 212, 213 and 319 quote
// the label of the folder field, so they have to follow it if that label is reworded, here and in
// the other tables.
constexpr Text kGermanTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Meridan Player Wiedergabelistendatei"},
    {104, "Meridan Player Alle Titel"},
    {105, "Ordner auswählen"},
    {106, "&Neuen Ordner erstellen"},
    {107, "Neuer Ordner"},
    {108, "Wird gelesen…"},
    {109, "Der neue Ordner wird erstellt, sobald dieser Ordner gelesen ist."},
    {110, "Wird geprüft…"},
    {201, "Das Meridan Player Playlist Export Tool wird bereits ausgeführt."},
    {202, "%s kann nicht gestartet werden, da es bereits von einem anderen Benutzer verwendet wird."},
    {204,
     "Dieses Programm kann nicht gestartet werden, da Meridan Player nicht installiert ist oder eine neuere Version "
     "von Meridan Player benötigt wird.\nBitte aktualisieren Sie auf Meridan Player Ver. 1.0.04 oder höher."},
    {205,
     "Um dieses Programm zu verwenden, müssen Sie sich mit einem Konto anmelden, das über Administrator-\noder "
     "Hauptbenutzerrechte verfügt."},
    {207, "Ihr Computer muss Meridan Player Playlist Export Tool nicht ausführen.\n\nDas Programm wird jetzt beendet."},
    {208,
     "Meridan Player wird bereits ausgeführt.\nBeenden Sie Meridan Player, bevor Sie Meridan Player Playlist Export "
     "Tool starten."},
    {209,
     "Melodeck kann nicht gestartet werden, da Melodeck nicht installiert ist oder eine neuere Version von Melodeck "
     "benötigt wird.\nBitte aktualisieren Sie auf Melodeck LX (Melodeck Ver. 4.0) oder höher."},
    {210, "Auf den ausgewählten Ordner \"Speichern in\" kann nicht zugegriffen werden.\n\n%s"},
    {211,
     "%s kann nicht gestartet werden, da seine Sperre, der lokale Socket %s (siehe \"ss -xlp\"), nicht erstellt "
     "werden kann.\n\n%s"},
    {212,
     "Der Name des Ordners \"Speichern in\" kann nicht eingegeben werden, da er Zeichen enthält, die nicht angezeigt "
     "werden können.\nWählen Sie den Ordner mit \"Durchsuchen\" aus.\n\n%s"},
    {213, "Auf den ausgewählten Ordner \"Speichern in\" kann nicht zugegriffen werden.\n\n%s\n\n%s"},
    {214,
     "Der Pfad dieses Ordners ist zu lang: Ein Ordnerpfad darf höchstens %s Zeichen haben.\nWählen Sie einen Ordner "
     "mit einem kürzeren Pfad."},
    {215,
     "In diesem Ordner gibt es bereits eine Datei oder einen Ordner mit diesem Namen. Geben Sie einen anderen Namen "
     "ein."},
    {216, "Ein Ordnername darf kein \"/\" enthalten. Geben Sie einen anderen Namen ein."},
    {217, "Sie dürfen in diesem Ordner keine Ordner erstellen. Wählen Sie einen anderen Ordner."},
    {218,
     "Ein Ordnername darf keine Steuerzeichen wie Zeilenumbrüche oder Tabulatoren enthalten. Geben Sie einen anderen "
     "Namen ein."},
    {301, "Die Wiedergabelistendateien wurden erfolgreich erstellt."},
    {302, "Die Erstellung der Wiedergabelistendateien ist fehlgeschlagen.\n\nFehlercode (0x%08X)"},
    {303, "Möchten Sie den Vorgang abbrechen und das Playlist Export Tool beenden?"},
    {304, "Haben Sie die Wiedergabelistendateien in Melodeck registriert?"},
    {305,
     "In Meridan Player sind keine Titel registriert.\nSie müssen Meridan Player Playlist Export Tool nicht "
     "ausführen.\n\nDas Programm wird jetzt beendet."},
    {306, "Der angegebene Ordner ist nicht vorhanden. Möchten Sie ihn erstellen?"},
    {307,
     "Der Export kann nicht angehalten werden: Die Datei %s kann nicht im folgenden Ordner erstellt werden:\n%s\n\n%s"},
    {308, "Der Export kann nicht beginnen: Die Datei %s im Ordner\n%s\nkann nicht entfernt werden.\n\n%s"},
    {309,
     "Der Export kann nicht beginnen: Die Datei %s im Ordner\n%s\ngehört einem anderen Benutzer (%s). Nur eigene "
     "Dateien werden entfernt."},
    {310,
     "Der Export wurde durch die Datei %s im Ordner\n%s\nangehalten, die nicht von diesem Programm erstellt wurde."},
    {311, "Der Export kann nicht beginnen: Ein anderer Benutzer könnte Folgendes ersetzen oder ändern:\n%s\n\n%s"},
    {312, "Es gehört einem anderen Benutzer (%s). Was der Export ausführt, muss Ihnen oder root gehören."},
    {313, "Außer seinem Besitzer dürfen auch andere Benutzer darin schreiben."},
    {314,
     "Andere Benutzer dürfen in diesem Ordner schreiben, und er hat kein Sticky-Bit, das sie daran hindert, seinen "
     "Inhalt umzubenennen oder zu entfernen."},
    {315, "Der Export kann nicht beginnen: Folgendes kann nicht geprüft werden:\n%s\n\n%s"},
    {316, "Die Datei gehört %s."},
    {317, "Die Datei ist nicht mehr vorhanden."},
    {318, "Der Export kann nicht beginnen: Folgendes kann nicht verwendet werden:\n%s\n\n%s"},
    {319,
     "Die Wiedergabelistendateien können nicht im ausgewählten Ordner \"Speichern in\" gespeichert werden:\n%s\n\n%s "
     "gehört einem anderen Benutzer (%s), der den Ordner, in den der Export schreibt, verschieben und einen anderen an "
     "seine Stelle setzen könnte. Wählen Sie einen Ordner, der Ihnen oder root gehört."},
    {320,
     "Der Export kann nicht beginnen: Sein Fortschrittsfenster wird im Ordner\n%s\nerstellt, der einem anderen "
     "Benutzer (%s) gehört, der die Stelle des Fensters einnehmen könnte. Nur ein eigener Ordner darf es enthalten."},
    {321, "%s\n\nDer Ordner kann nicht geöffnet werden:\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// The order of the marks is easiest to check on a message with three of them. In 309 the arguments
// are the file, the folder and the owner, in that order as in English; with "a", "/b" and "c" the
// text reads "le fichier a du dossier", then "/b" on its own line, then "appartient à un autre
// utilisateur (c)". A wording that named the folder first would show the two names swapped, and
// nothing would report it.
constexpr Text kFrenchTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Fichiers de liste de lecture Meridan Player"},
    {104, "Meridan Player - Tous les morceaux"},
    {105, "Sélectionnez un dossier"},
    {106, "Créer un &nouveau dossier"},
    {107, "Nouveau dossier"},
    {108, "Lecture…"},
    {109, "Le nouveau dossier sera créé dès que ce dossier aura été lu."},
    {110, "Vérification…"},
    {201, "Meridan Player Playlist Export Tool est déjà en cours d'exécution."},
    {202, "Impossible de démarrer %s car il est déjà utilisé par un autre utilisateur."},
    {204,
     "Impossible de démarrer ce programme car Meridan Player n'est pas installé ou une version plus récente de Meridan "
     "Player est nécessaire.\nVeuillez effectuer la mise à jour vers Meridan Player Ver. 1.0.04 ou ultérieure."},
    {205,
     "Pour utiliser ce programme, vous devez ouvrir une session avec un compte disposant des privilèges "
     "Administrateur\nou Utilisateur avec pouvoir."},
    {207,
     "Votre ordinateur n'a pas besoin d'exécuter Meridan Player Playlist Export Tool.\n\nLe programme va maintenant se "
     "fermer."},
    {208,
     "Meridan Player est déjà en cours d'exécution.\nQuittez Meridan Player avant de démarrer Meridan Player Playlist "
     "Export Tool."},
    {209,
     "Impossible de démarrer Melodeck car Melodeck n'est pas installé ou une version plus récente de Melodeck est "
     "nécessaire.\nVeuillez effectuer la mise à niveau vers Melodeck LX (Melodeck Ver. 4.0) ou ultérieure."},
    {210, "Impossible d'accéder au dossier \"Enregistrer dans\" sélectionné.\n\n%s"},
    {211,
     "Impossible de démarrer %s, car son verrou, le socket local %s (voir \"ss -xlp\"), ne peut pas être "
     "créé.\n\n%s"},
    {212,
     "Le nom du dossier \"Enregistrer dans\" ne peut pas être saisi, car il contient des caractères qui ne peuvent pas "
     "être affichés.\nChoisissez le dossier avec Parcourir.\n\n%s"},
    {213, "Impossible d'accéder au dossier \"Enregistrer dans\" sélectionné.\n\n%s\n\n%s"},
    {214,
     "Le chemin de ce dossier est trop long : un chemin de dossier peut comporter au plus %s caractères.\nChoisissez "
     "un dossier dont le chemin est plus court."},
    {215, "Ce dossier contient déjà un fichier ou un dossier de ce nom. Tapez un autre nom."},
    {216, "Le nom d'un dossier ne peut pas contenir \"/\". Tapez un autre nom."},
    {217, "Vous n'êtes pas autorisé à créer des dossiers dans ce dossier. Choisissez un autre dossier."},
    {218,
     "Le nom d'un dossier ne peut pas contenir de caractères de contrôle, tels qu'un saut de ligne ou une tabulation. "
     "Tapez un autre nom."},
    {301, "Les fichiers de liste de lecture ont été créés avec succès."},
    {302, "La création des fichiers de liste de lecture a échoué.\n\ncode d'erreur (0x%08X)"},
    {303, "Voulez-vous arrêter le processus et quitter Playlist Export Tool ?"},
    {304, "Avez-vous enregistré les fichiers de liste de lecture dans Melodeck ?"},
    {305,
     "Aucun morceau n'est enregistré dans Meridan Player.\nVous n'avez pas besoin d'exécuter Meridan Player Playlist "
     "Export Tool.\n\nLe programme va maintenant se fermer."},
    {306, "Le dossier spécifié n'existe pas. Voulez-vous le créer ?"},
    {307, "Impossible d'arrêter l'exportation : le fichier %s ne peut pas être créé dans le dossier\n%s\n\n%s"},
    {308, "Impossible de commencer l'exportation : le fichier %s du dossier\n%s\nne peut pas être supprimé.\n\n%s"},
    {309,
     "Impossible de commencer l'exportation : le fichier %s du dossier\n%s\nappartient à un autre utilisateur (%s). "
     "Seuls vos propres fichiers sont supprimés."},
    {310, "L'exportation a été arrêtée par le fichier %s du dossier\n%s\nque ce programme n'a pas créé."},
    {311, "Impossible de commencer l'exportation : un autre utilisateur pourrait remplacer ou modifier\n%s\n\n%s"},
    {312,
     "Il appartient à un autre utilisateur (%s). Ce que l'exportation exécute doit vous appartenir ou appartenir à "
     "root."},
    {313, "D'autres utilisateurs que son propriétaire peuvent y écrire."},
    {314,
     "D'autres utilisateurs peuvent écrire dans ce dossier, et il n'a pas de sticky bit pour les empêcher de renommer "
     "ou de supprimer ce qu'il contient."},
    {315, "Impossible de commencer l'exportation : impossible d'examiner\n%s\n\n%s"},
    {316, "Le fichier appartient à %s."},
    {317, "Le fichier n'existe plus."},
    {318, "Impossible de commencer l'exportation : impossible d'utiliser\n%s\n\n%s"},
    {319,
     "Impossible d'enregistrer les fichiers de liste de lecture dans le dossier \"Enregistrer dans\" "
     "sélectionné\n%s\n\n%s appartient à un autre utilisateur (%s), qui pourrait déplacer le dossier dans lequel "
     "l'exportation écrit et en mettre un autre à sa place. Choisissez un dossier qui vous appartient ou qui "
     "appartient à root."},
    {320,
     "Impossible de commencer l'exportation : sa fenêtre de progression est créée dans le dossier\n%s\nqui appartient "
     "à un autre utilisateur (%s), qui pourrait prendre la place de la fenêtre. Seul un dossier qui vous appartient "
     "peut la contenir."},
    {321, "%s\n\nImpossible d'ouvrir le dossier :\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// Long messages are split into several literals, which the compiler joins with nothing between
// them, so the space between two words has to stand at the end of one piece or at the start of the
// next. In 211 the split falls inside the quoted command: "ss " ends one piece and "-xlp" begins
// the next, so a search of the source for the whole command does not find this entry.
constexpr Text kItalianTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "File di playlist di Meridan Player"},
    {104, "Meridan Player - Tutti i brani"},
    {105, "Selezionare una cartella"},
    {106, "Crea &nuova cartella"},
    {107, "Nuova cartella"},
    {108, "Lettura…"},
    {109, "La nuova cartella verrà creata non appena questa cartella sarà stata letta."},
    {110, "Verifica in corso…"},
    {201, "Meridan Player Playlist Export Tool è già in esecuzione."},
    {202, "Impossibile avviare %s perché è già in uso da parte di un altro utente."},
    {204,
     "Impossibile avviare il programma perché Meridan Player non è installato o è necessaria una versione più recente "
     "di Meridan Player.\nAggiornare a Meridan Player Ver. 1.0.04 o successiva."},
    {205,
     "Per utilizzare questo programma è necessario accedere con un account che disponga di privilegi di "
     "Amministratore\no di Power User."},
    {207,
     "Non è necessario eseguire Meridan Player Playlist Export Tool su questo computer.\n\nIl programma verrà chiuso."},
    {208,
     "Meridan Player è già in esecuzione.\nChiudere Meridan Player prima di avviare Meridan Player Playlist Export "
     "Tool."},
    {209,
     "Impossibile avviare Melodeck perché Melodeck non è installato o è necessaria una versione più recente di "
     "Melodeck.\nAggiornare a Melodeck LX (Melodeck Ver. 4.0) o successiva."},
    {210, "Impossibile accedere alla cartella \"Salva in\" selezionata.\n\n%s"},
    {211,
     "Impossibile avviare %s perché non è possibile creare il relativo blocco, il socket locale %s (vedere \"ss "
     "-xlp\").\n\n%s"},
    {212,
     "Impossibile digitare il nome della cartella \"Salva in\" perché contiene caratteri che non possono essere "
     "visualizzati.\nScegliere la cartella con Sfoglia.\n\n%s"},
    {213, "Impossibile accedere alla cartella \"Salva in\" selezionata.\n\n%s\n\n%s"},
    {214,
     "Il percorso di questa cartella è troppo lungo: un percorso di cartella può avere al massimo %s "
     "caratteri.\nScegliere una cartella con un percorso più breve."},
    {215, "Questa cartella contiene già un file o una cartella con questo nome. Digitare un altro nome."},
    {216, "Il nome di una cartella non può contenere \"/\". Digitare un altro nome."},
    {217, "Non si dispone dell'autorizzazione per creare cartelle in questa cartella. Scegliere un'altra cartella."},
    {218,
     "Il nome di una cartella non può contenere caratteri di controllo, come un ritorno a capo o una tabulazione. "
     "Digitare un altro nome."},
    {301, "I file di playlist sono stati creati correttamente."},
    {302, "Creazione dei file di playlist non riuscita.\n\ncodice di errore (0x%08X)"},
    {303, "Interrompere il processo e chiudere Playlist Export Tool?"},
    {304, "I file di playlist sono stati registrati in Melodeck?"},
    {305,
     "Nessun brano registrato in Meridan Player.\nNon è necessario eseguire Meridan Player Playlist Export Tool.\n\nIl "
     "programma verrà chiuso."},
    {306, "La cartella specificata non esiste. Crearla?"},
    {307, "Impossibile interrompere l'esportazione: non è possibile creare il file %s nella cartella\n%s\n\n%s"},
    {308, "Impossibile avviare l'esportazione: non è possibile rimuovere il file %s nella cartella\n%s\n\n%s"},
    {309,
     "Impossibile avviare l'esportazione: il file %s nella cartella\n%s\nappartiene a un altro utente (%s). Vengono "
     "rimossi solo i propri file."},
    {310,
     "L'esportazione è stata interrotta dal file %s nella cartella\n%s\nche non è stato creato da questo programma."},
    {311, "Impossibile avviare l'esportazione: un altro utente potrebbe sostituire o modificare\n%s\n\n%s"},
    {312,
     "Appartiene a un altro utente (%s). Ciò che l'esportazione esegue deve appartenere all'utente corrente o a root."},
    {313, "Anche utenti diversi dal proprietario possono scriverci."},
    {314,
     "Altri utenti possono scrivere in questa cartella, che non ha lo sticky bit per impedire loro di rinominare o "
     "rimuovere ciò che contiene."},
    {315, "Impossibile avviare l'esportazione: impossibile esaminare\n%s\n\n%s"},
    {316, "Il file appartiene a %s."},
    {317, "Il file non esiste più."},
    {318, "Impossibile avviare l'esportazione: impossibile usare\n%s\n\n%s"},
    {319,
     "Impossibile salvare i file della playlist nella cartella \"Salva in\" selezionata\n%s\n\n%s appartiene a un "
     "altro utente (%s), che potrebbe spostare la cartella in cui scrive l'esportazione e metterne un'altra al suo "
     "posto. Scegliere una cartella che appartenga all'utente corrente o a root."},
    {320,
     "Impossibile avviare l'esportazione: la sua finestra di avanzamento viene creata nella cartella\n%s\nche "
     "appartiene a un altro utente (%s), il quale potrebbe prendere il posto della finestra. Solo una cartella "
     "dell'utente corrente può contenerla."},
    {321, "%s\n\nImpossibile aprire la cartella:\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// Texts 103 and 104 stand here without the player's name, which the other eight tables include in
// both. Code that uses these two texts therefore cannot count on finding the name in them. The
// versions named in 204 and 209 are part of the wording, in this table as in the others, so a new
// requirement has to be written into all nine.
constexpr Text kSpanishTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Archivos de lista de reproducción"},
    {104, "Todas las pistas"},
    {105, "Seleccione una carpeta"},
    {106, "Crear &nueva carpeta"},
    {107, "Nueva carpeta"},
    {108, "Leyendo…"},
    {109, "La nueva carpeta se creará en cuanto se haya leído esta carpeta."},
    {110, "Comprobando…"},
    {201, "Meridan Player Playlist Export Tool ya se está ejecutando."},
    {202, "No se puede iniciar %s porque otro usuario ya lo está utilizando."},
    {204,
     "No se puede iniciar este programa porque Meridan Player no está instalado o se necesita una versión más reciente "
     "de Meridan Player.\nActualice a Meridan Player Ver. 1.0.04 o posterior."},
    {205,
     "Para usar este programa, debe iniciar sesión con una cuenta que tenga privilegios de Administrador\no de Usuario "
     "avanzado."},
    {207, "Su equipo no necesita ejecutar Meridan Player Playlist Export Tool.\n\nEl programa se cerrará ahora."},
    {208,
     "Meridan Player ya se está ejecutando.\nCierre Meridan Player antes de iniciar Meridan Player Playlist Export "
     "Tool."},
    {209,
     "No se puede iniciar Melodeck porque Melodeck no está instalado o se necesita una versión más reciente de "
     "Melodeck.\nActualice a Melodeck LX (Melodeck Ver. 4.0) o posterior."},
    {210, "No se puede obtener acceso a la carpeta \"Guardar en\" seleccionada.\n\n%s"},
    {211,
     "No se puede iniciar %s porque no se puede crear su bloqueo, el socket local %s (consulte \"ss -xlp\").\n\n%s"},
    {212,
     "No se puede escribir el nombre de la carpeta \"Guardar en\" porque contiene caracteres que no se pueden "
     "mostrar.\nElija la carpeta con Examinar.\n\n%s"},
    {213, "No se puede obtener acceso a la carpeta \"Guardar en\" seleccionada.\n\n%s\n\n%s"},
    {214,
     "La ruta de esta carpeta es demasiado larga: una ruta de carpeta puede tener como máximo %s caracteres.\nElija "
     "una carpeta con una ruta más corta."},
    {215, "Esta carpeta ya contiene un archivo o una carpeta con ese nombre. Escriba otro nombre."},
    {216, "El nombre de una carpeta no puede contener \"/\". Escriba otro nombre."},
    {217, "No tiene permiso para crear carpetas en esta carpeta. Elija otra carpeta."},
    {218,
     "El nombre de una carpeta no puede contener caracteres de control, como un salto de línea o una tabulación. "
     "Escriba otro nombre."},
    {301, "Los archivos de lista de reproducción se crearon correctamente."},
    {302, "Error al crear los archivos de lista de reproducción.\n\ncódigo de error (0x%08X)"},
    {303, "¿Desea detener el proceso y salir de Playlist Export Tool?"},
    {304, "¿Registró los archivos de lista de reproducción en Melodeck?"},
    {305,
     "No hay pistas registradas en Meridan Player.\nNo es necesario ejecutar Meridan Player Playlist Export "
     "Tool.\n\nEl programa se cerrará ahora."},
    {306, "La carpeta especificada no existe. ¿Desea crearla?"},
    {307, "No se puede detener la exportación: no se puede crear el archivo %s en la carpeta\n%s\n\n%s"},
    {308, "No se puede iniciar la exportación: no se puede quitar el archivo %s de la carpeta\n%s\n\n%s"},
    {309,
     "No se puede iniciar la exportación: el archivo %s de la carpeta\n%s\npertenece a otro usuario (%s). Solo se "
     "quitan los archivos propios."},
    {310, "La exportación se detuvo por el archivo %s de la carpeta\n%s\nque este programa no creó."},
    {311, "No se puede iniciar la exportación: otro usuario podría reemplazar o modificar\n%s\n\n%s"},
    {312, "Pertenece a otro usuario (%s). Lo que ejecuta la exportación debe pertenecerle a usted o a root."},
    {313, "Otros usuarios además de su propietario pueden escribir en él."},
    {314,
     "Otros usuarios pueden escribir en esta carpeta, y no tiene el sticky bit que les impide cambiar el nombre o "
     "quitar lo que contiene."},
    {315, "No se puede iniciar la exportación: no se puede examinar\n%s\n\n%s"},
    {316, "El archivo pertenece a %s."},
    {317, "El archivo ya no existe."},
    {318, "No se puede iniciar la exportación: no se puede usar\n%s\n\n%s"},
    {319,
     "No se pueden guardar los archivos de lista de reproducción en la carpeta \"Guardar en\" seleccionada\n%s\n\n%s "
     "pertenece a otro usuario (%s), que podría mover la carpeta en la que escribe la exportación y poner otra en su "
     "lugar. Elija una carpeta que le pertenezca a usted o a root."},
    {320,
     "No se puede iniciar la exportación: su ventana de progreso se crea en la carpeta\n%s\nque pertenece a otro "
     "usuario (%s), que podría ocupar el lugar de la ventana. Solo una carpeta suya puede contenerla."},
    {321, "%s\n\nNo se puede abrir la carpeta:\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// Japanese has no spaces between words, so a literal may be split in the middle of one, as 319 is;
// a space added at such a join would show up inside the word. Sentences are recast so that the
// arguments keep the English order: 309 names the file, then gives the folder on a line of its
// own, and puts the owner after a label at the end. The letter for the keyboard in 106 is appended
// as "(&N)", because the label itself has no Latin letter to mark.
constexpr Text kJapaneseTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Meridan Player プレイリストファイル"},
    {104, "Meridan Player すべての曲"},
    {105, "フォルダを選択してください"},
    {106, "新しいフォルダの作成(&N)"},
    {107, "新しいフォルダ"},
    {108, "読み込み中…"},
    {109, "このフォルダの読み込みが終わると、新しいフォルダが作成されます。"},
    {110, "確認中…"},
    {201, "Meridan Player Playlist Export Tool はすでに実行中です。"},
    {202, "%s は他のユーザーが使用中のため起動できません。"},
    {204,
     "Meridan Player がインストールされていないか、新しいバージョンの Meridan Player "
     "が必要なため、このプログラムを起動できません。\nMeridan Player Ver. 1.0.04 以降にアップデートしてください。"},
    {205,
     "このプログラムを使用するには、Administrator\nまたは Power User "
     "の権限を持つアカウントでログオンする必要があります。"},
    {207,
     "このコンピュータでは Meridan Player Playlist Export Tool "
     "を実行する必要はありません。\n\nプログラムを終了します。"},
    {208,
     "Meridan Player が実行中です。\nMeridan Player Playlist Export Tool を起動する前に Meridan Player "
     "を終了してください。"},
    {209,
     "Melodeck がインストールされていないか、新しいバージョンの Melodeck が必要なため、Melodeck "
     "を起動できません。\nMelodeck LX (Melodeck Ver. 4.0) 以降にアップグレードしてください。"},
    {210, "選択した「保存先」フォルダにアクセスできません。\n\n%s"},
    {211, "%s を起動できません。ロック (ローカル ソケット %s、\"ss -xlp\" を参照) を作成できません。\n\n%s"},
    {212,
     "「保存先」フォルダの名前には表示できない文字が含まれているため、入力できません。\n[参照] "
     "でフォルダを選択してください。\n\n%s"},
    {213, "選択した「保存先」フォルダにアクセスできません。\n\n%s\n\n%s"},
    {214,
     "このフォルダーのパスは長すぎます。フォルダーのパスは %s "
     "文字以内にしてください。\nパスの短いフォルダーを選択してください。"},
    {215, "このフォルダには同じ名前のファイルまたはフォルダが既にあります。別の名前を入力してください。"},
    {216, "フォルダ名に「/」は使用できません。別の名前を入力してください。"},
    {217, "このフォルダにフォルダを作成する権限がありません。別のフォルダを選択してください。"},
    {218, "フォルダ名に改行やタブなどの制御文字は使用できません。別の名前を入力してください。"},
    {301, "プレイリストファイルを作成しました。"},
    {302, "プレイリストファイルの作成に失敗しました。\n\nエラーコード (0x%08X)"},
    {303, "処理を中止して Playlist Export Tool を終了しますか?"},
    {304, "プレイリストファイルを Melodeck に登録しましたか?"},
    {305,
     "Meridan Player に曲が登録されていません。\nMeridan Player Playlist Export Tool "
     "を実行する必要はありません。\n\nプログラムを終了します。"},
    {306, "指定したフォルダは存在しません。作成しますか?"},
    {307, "エクスポートを中止できません。ファイル %s を次のフォルダに作成できません。\n%s\n\n%s"},
    {308, "エクスポートを開始できません。次のフォルダにあるファイル %s を削除できません。\n%s\n\n%s"},
    {309,
     "エクスポートを開始できません。次のフォルダにあるファイル %s は別のユーザーのものです。\n%s\n\n所有者: "
     "%s\n削除されるのは自分のファイルだけです。"},
    {310,
     "エクスポートはファイル %s "
     "によって中止されました。このファイルはこのプログラムが作成したものではありません。場所:\n%s"},
    {311, "エクスポートを開始できません。次のものを他のユーザーが置き換えたり変更したりできます。\n%s\n\n%s"},
    {312,
     "他のユーザー (%s) が所有しています。エクスポートで実行するものは、あなたまたは root "
     "が所有している必要があります。"},
    {313, "所有者以外のユーザーも書き込むことができます。"},
    {314,
     "このフォルダには他のユーザーも書き込むことができ、スティッキー "
     "ビットが設定されていないため、中のものの名前の変更や削除を防げません。"},
    {315, "エクスポートを開始できません。次のものを調べられません。\n%s\n\n%s"},
    {316, "このファイルは %s が所有しています。"},
    {317, "このファイルはもう存在しません。"},
    {318, "エクスポートを開始できません。次のものを使用できません。\n%s\n\n%s"},
    {319,
     "選択した「保存先」フォルダにプレイリスト ファイルを保存できません。\n%s\n\n%s は他のユーザー (%s) "
     "が所有しています。このユーザーは、エクスポートが書き込むフォルダを移動して、別のフォルダに置き換えることができま"
     "す。あなたまたは root が所有するフォルダを選択してください。"},
    {320,
     "エクスポートを開始できません。進行状況ウィンドウは次のフォルダに作成されます。\n%s\nこのフォルダは他のユーザー "
     "(%s) "
     "が所有しているため、そのユーザーがウィンドウになりすますことができます。ウィンドウを置けるのは、あなたが所有する"
     "フォルダだけです。"},
    {321, "%s\n\n次のフォルダを開けません。\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// A Korean particle depends on the last sound of the word before it, and a "%s" can become any
// name. The messages therefore write both forms after the mark, as in 202 with "을(를)" and in 319
// with "은(는)". Keep the pair when rewording, unless what follows the mark fits every name, as the
// ending in 316 does.
constexpr Text kKoreanTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Meridan Player 재생 목록 파일"},
    {104, "Meridan Player 모든 트랙"},
    {105, "폴더 선택"},
    {106, "새 폴더 만들기(&N)"},
    {107, "새 폴더"},
    {108, "읽는 중…"},
    {109, "이 폴더를 다 읽으면 새 폴더가 만들어집니다."},
    {110, "확인 중…"},
    {201, "Meridan Player Playlist Export Tool이 이미 실행 중입니다."},
    {202, "다른 사용자가 이미 사용 중이므로 %s을(를) 시작할 수 없습니다."},
    {204,
     "Meridan Player가 설치되어 있지 않거나 최신 버전의 Meridan Player가 필요하므로 이 프로그램을 시작할 수 "
     "없습니다.\nMeridan Player Ver. 1.0.04 이상으로 업데이트하십시오."},
    {205, "이 프로그램을 사용하려면 Administrator\n또는 Power User 권한이 있는 계정으로 로그온해야 합니다."},
    {207, "이 컴퓨터에서는 Meridan Player Playlist Export Tool을 실행할 필요가 없습니다.\n\n프로그램을 종료합니다."},
    {208,
     "Meridan Player가 이미 실행 중입니다.\nMeridan Player Playlist Export Tool을 시작하기 전에 Meridan Player를 "
     "종료하십시오."},
    {209,
     "Melodeck이 설치되어 있지 않거나 최신 버전의 Melodeck이 필요하므로 Melodeck을 시작할 수 없습니다.\nMelodeck "
     "LX(Melodeck Ver. 4.0) 이상으로 업그레이드하십시오."},
    {210, "선택한 \"저장 위치\" 폴더에 액세스할 수 없습니다.\n\n%s"},
    {211, "%s을(를) 시작할 수 없습니다. 잠금(로컬 소켓 %s, \"ss -xlp\" 참조)을 만들 수 없습니다.\n\n%s"},
    {212,
     "\"저장 위치\" 폴더 이름에 표시할 수 없는 문자가 있으므로 입력할 수 없습니다.\n[찾아보기]로 폴더를 "
     "선택하십시오.\n\n%s"},
    {213, "선택한 \"저장 위치\" 폴더에 액세스할 수 없습니다.\n\n%s\n\n%s"},
    {214, "이 폴더의 경로가 너무 깁니다. 폴더 경로는 최대 %s자까지 가능합니다.\n경로가 더 짧은 폴더를 선택하십시오."},
    {215, "이 폴더에 같은 이름의 파일 또는 폴더가 이미 있습니다. 다른 이름을 입력하십시오."},
    {216, "폴더 이름에는 \"/\"를 사용할 수 없습니다. 다른 이름을 입력하십시오."},
    {217, "이 폴더에 폴더를 만들 권한이 없습니다. 다른 폴더를 선택하십시오."},
    {218, "폴더 이름에는 줄 바꿈이나 탭 같은 제어 문자를 사용할 수 없습니다. 다른 이름을 입력하십시오."},
    {301, "재생 목록 파일을 만들었습니다."},
    {302, "재생 목록 파일을 만들지 못했습니다.\n\n오류 코드(0x%08X)"},
    {303, "프로세스를 중지하고 Playlist Export Tool을 종료하시겠습니까?"},
    {304, "재생 목록 파일을 Melodeck에 등록했습니까?"},
    {305,
     "Meridan Player에 등록된 트랙이 없습니다.\nMeridan Player Playlist Export Tool을 실행할 필요가 "
     "없습니다.\n\n프로그램을 종료합니다."},
    {306, "지정한 폴더가 없습니다. 폴더를 만드시겠습니까?"},
    {307, "내보내기를 중지할 수 없습니다. 파일 %s을(를) 다음 폴더에 만들 수 없습니다.\n%s\n\n%s"},
    {308, "내보내기를 시작할 수 없습니다. 다음 폴더의 파일 %s을(를) 제거할 수 없습니다.\n%s\n\n%s"},
    {309,
     "내보내기를 시작할 수 없습니다. 다음 폴더의 파일 %s은(는) 다른 사용자의 파일입니다.\n%s\n\n소유자: %s\n자신의 "
     "파일만 제거됩니다."},
    {310, "이 프로그램이 만들지 않은 파일 %s 때문에 내보내기가 중지되었습니다. 위치:\n%s"},
    {311, "내보내기를 시작할 수 없습니다. 다른 사용자가 다음을 바꾸거나 변경할 수 있습니다.\n%s\n\n%s"},
    {312, "다른 사용자(%s)의 소유입니다. 내보내기가 실행하는 항목은 사용자 본인 또는 root의 소유여야 합니다."},
    {313, "소유자 이외의 사용자도 쓸 수 있습니다."},
    {314,
     "다른 사용자가 이 폴더에 쓸 수 있으며, 폴더에 포함된 항목의 이름 변경이나 제거를 막는 스티키 비트가 설정되어 있지 "
     "않습니다."},
    {315, "내보내기를 시작할 수 없습니다. 다음을 검사할 수 없습니다.\n%s\n\n%s"},
    {316, "이 파일의 소유자는 %s입니다."},
    {317, "이 파일은 더 이상 없습니다."},
    {318, "내보내기를 시작할 수 없습니다. 다음을 사용할 수 없습니다.\n%s\n\n%s"},
    {319,
     "선택한 \"저장 위치\" 폴더에 재생 목록 파일을 저장할 수 없습니다.\n%s\n\n%s은(는) 다른 사용자(%s)의 소유입니다. "
     "이 사용자는 내보내기가 쓰는 폴더를 옮기고 다른 폴더로 바꿀 수 있습니다. 사용자 본인 또는 root가 소유한 폴더를 "
     "선택하십시오."},
    {320,
     "내보내기를 시작할 수 없습니다. 진행률 창은 다음 폴더에 만들어집니다.\n%s\n이 폴더는 다른 사용자(%s)의 소유이므로 "
     "그 사용자가 창을 대신할 수 있습니다. 사용자 본인 소유의 폴더에만 창을 둘 수 있습니다."},
    {321, "%s\n\n다음 폴더를 열 수 없습니다.\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// Besides its own language this table serves Singapore, which ToolStringLanguage sends here. In
// 320 the second mark is split across two literals, "%" at the end of one and "s" at the start of
// the next. The compiler joins them before anything runs, so FormatToolString finds an ordinary
// "%s"; a search of the source for the mark misses it, and a character put between the two pieces
// would leave the user's name out.
constexpr Text kSimplifiedChineseTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Meridan Player 播放列表文件"},
    {104, "Meridan Player 所有曲目"},
    {105, "选择文件夹"},
    {106, "新建文件夹(&N)"},
    {107, "新建文件夹"},
    {108, "正在读取…"},
    {109, "读取完此文件夹后将创建新文件夹。"},
    {110, "正在检查…"},
    {201, "Meridan Player Playlist Export Tool 已在运行。"},
    {202, "无法启动 %s，因为其他用户正在使用它。"},
    {204,
     "无法启动此程序，因为未安装 Meridan Player 或需要更新版本的 Meridan Player。\n请更新到 Meridan Player Ver. 1.0.04 "
     "或更高版本。"},
    {205, "要使用此程序，您必须使用具有 Administrator\n或 Power User 权限的帐户登录。"},
    {207, "您的计算机不需要运行 Meridan Player Playlist Export Tool。\n\n程序现在将退出。"},
    {208, "Meridan Player 已在运行。\n请在启动 Meridan Player Playlist Export Tool 之前退出 Meridan Player。"},
    {209,
     "无法启动 Melodeck，因为未安装 Melodeck 或需要更新版本的 Melodeck。\n请升级到 Melodeck LX (Melodeck Ver. 4.0) "
     "或更高版本。"},
    {210, "无法访问所选的“保存位置”文件夹。\n\n%s"},
    {211, "无法启动 %s，因为无法创建其锁（本地套接字 %s，请参阅“ss -xlp”）。\n\n%s"},
    {212, "“保存位置”文件夹的名称包含无法显示的字符，因此无法键入。\n请使用“浏览”选择该文件夹。\n\n%s"},
    {213, "无法访问所选的“保存位置”文件夹。\n\n%s\n\n%s"},
    {214, "此文件夹的路径太长：文件夹路径最多可有 %s 个字符。\n请选择路径较短的文件夹。"},
    {215, "此文件夹中已有同名的文件或文件夹。请键入其他名称。"},
    {216, "文件夹名称不能包含“/”。请键入其他名称。"},
    {217, "您无权在此文件夹中创建文件夹。请选择其他文件夹。"},
    {218, "文件夹名称不能包含换行符或制表符等控制字符。请键入其他名称。"},
    {301, "已成功创建播放列表文件。"},
    {302, "创建播放列表文件失败。\n\n错误代码 (0x%08X)"},
    {303, "是否要停止处理并退出 Playlist Export Tool?"},
    {304, "您是否已将播放列表文件注册到 Melodeck?"},
    {305,
     "Meridan Player 中没有注册任何曲目。\n您不需要运行 Meridan Player Playlist Export Tool。\n\n程序现在将退出。"},
    {306, "指定的文件夹不存在。是否要创建该文件夹?"},
    {307, "无法停止导出：无法在以下文件夹中创建文件 %s\n%s\n\n%s"},
    {308, "无法开始导出：无法删除以下文件夹中的文件 %s\n%s\n\n%s"},
    {309, "无法开始导出：以下文件夹中的文件 %s 属于其他用户。\n%s\n\n所有者：%s\n只会删除您自己的文件。"},
    {310, "导出已被文件 %s 停止，该文件不是由本程序创建的。位置：\n%s"},
    {311, "无法开始导出：其他用户可以替换或更改以下内容\n%s\n\n%s"},
    {312, "它属于其他用户（%s）。导出所运行的内容必须属于您或 root。"},
    {313, "除所有者之外的用户也可以写入它。"},
    {314, "其他用户可以写入此文件夹，并且它没有设置粘滞位，无法阻止他们重命名或删除其中的内容。"},
    {315, "无法开始导出：无法检查以下内容\n%s\n\n%s"},
    {316, "该文件属于 %s。"},
    {317, "该文件已不存在。"},
    {318, "无法开始导出：无法使用以下内容\n%s\n\n%s"},
    {319,
     "无法将播放列表文件保存到所选的“保存位置”文件夹\n%s\n\n%s "
     "属于其他用户（%s），该用户可以移动导出所写入的文件夹，并用另一个文件夹代替它。请选择属于您或 root 的文件夹。"},
    {320,
     "无法开始导出：其进度窗口将创建在以下文件夹中\n%s\n该文件夹属于其他用户（%"
     "s），该用户可以冒充此窗口。只有属于您自己的文件夹才能存放它。"},
    {321, "%s\n\n无法打开文件夹：\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// Serves the Chinese regions that have no table of their own, apart from Singapore; Hong Kong
// (0x0C04), for example, gets these texts. As in the other tables, the marked letter of 106 is N,
// so the same key with Alt works in every language.
constexpr Text kTraditionalChineseTexts[] = {
    {101, "quillon.exe"},
    {102, "Meridan Player"},
    {103, "Meridan Player 播放清單檔案"},
    {104, "Meridan Player 所有曲目"},
    {105, "選取資料夾"},
    {106, "新增資料夾(&N)"},
    {107, "新資料夾"},
    {108, "正在讀取…"},
    {109, "讀取完此資料夾後將建立新資料夾。"},
    {110, "正在檢查…"},
    {201, "Meridan Player Playlist Export Tool 已在執行中。"},
    {202, "無法啟動 %s，因為其他使用者正在使用。"},
    {204,
     "無法啟動此程式，因為未安裝 Meridan Player 或需要較新版本的 Meridan Player。\n請更新至 Meridan Player Ver. 1.0.04 "
     "或更新版本。"},
    {205, "若要使用此程式，您必須使用具有 Administrator\n或 Power User 權限的帳戶登入。"},
    {207, "您的電腦不需要執行 Meridan Player Playlist Export Tool。\n\n程式即將結束。"},
    {208, "Meridan Player 已在執行中。\n請先結束 Meridan Player，再啟動 Meridan Player Playlist Export Tool。"},
    {209,
     "無法啟動 Melodeck，因為未安裝 Melodeck 或需要較新版本的 Melodeck。\n請升級至 Melodeck LX (Melodeck Ver. 4.0) "
     "或更新版本。"},
    {210, "無法存取選取的「儲存於」資料夾。\n\n%s"},
    {211, "無法啟動 %s，因為無法建立其鎖定 (本機通訊端 %s，請參閱「ss -xlp」)。\n\n%s"},
    {212, "「儲存於」資料夾的名稱包含無法顯示的字元，因此無法輸入。\n請使用 [瀏覽] 選取該資料夾。\n\n%s"},
    {213, "無法存取選取的「儲存於」資料夾。\n\n%s\n\n%s"},
    {214, "此資料夾的路徑太長：資料夾路徑最多可有 %s 個字元。\n請選取路徑較短的資料夾。"},
    {215, "此資料夾中已有同名的檔案或資料夾。請輸入其他名稱。"},
    {216, "資料夾名稱不能包含「/」。請輸入其他名稱。"},
    {217, "您無權在此資料夾中建立資料夾。請選擇其他資料夾。"},
    {218, "資料夾名稱不能包含換行字元或定位字元等控制字元。請輸入其他名稱。"},
    {301, "已成功建立播放清單檔案。"},
    {302, "建立播放清單檔案失敗。\n\n錯誤碼 (0x%08X)"},
    {303, "是否要停止處理並結束 Playlist Export Tool?"},
    {304, "您是否已將播放清單檔案登錄至 Melodeck?"},
    {305, "Meridan Player 中沒有登錄任何曲目。\n您不需要執行 Meridan Player Playlist Export Tool。\n\n程式即將結束。"},
    {306, "指定的資料夾不存在。是否要建立?"},
    {307, "無法停止匯出：無法在下列資料夾中建立檔案 %s\n%s\n\n%s"},
    {308, "無法開始匯出：無法移除下列資料夾中的檔案 %s\n%s\n\n%s"},
    {309, "無法開始匯出：下列資料夾中的檔案 %s 屬於其他使用者。\n%s\n\n擁有者：%s\n只會移除您自己的檔案。"},
    {310, "匯出已被檔案 %s 停止，該檔案並非由本程式建立。位置：\n%s"},
    {311, "無法開始匯出：其他使用者可以取代或變更下列項目\n%s\n\n%s"},
    {312, "它屬於其他使用者 (%s)。匯出所執行的項目必須屬於您或 root。"},
    {313, "除了擁有者以外的使用者也可以寫入它。"},
    {314, "其他使用者可以寫入此資料夾，而且它沒有設定黏性位元，無法防止他們重新命名或移除其中的項目。"},
    {315, "無法開始匯出：無法檢查下列項目\n%s\n\n%s"},
    {316, "此檔案屬於 %s。"},
    {317, "此檔案已不存在。"},
    {318, "無法開始匯出：無法使用下列項目\n%s\n\n%s"},
    {319,
     "無法將播放清單檔案儲存到選取的「儲存於」資料夾\n%s\n\n%s 屬於其他使用者 "
     "(%s)，該使用者可以移動匯出所寫入的資料夾，並以另一個資料夾取代它。請選擇屬於您或 root 的資料夾。"},
    {320,
     "無法開始匯出：其進度視窗將建立在下列資料夾中\n%s\n該資料夾屬於其他使用者 "
     "(%s)，該使用者可以冒充此視窗。只有屬於您自己的資料夾才能存放它。"},
    {321, "%s\n\n無法開啟資料夾：\n%s"},
    {57344, "Meridan Player Playlist Export Tool"},
    {0, nullptr},
};

// Built from the shared list, so that languages and tables cannot drift apart: each row of the
// list becomes one entry, and its Name is pasted into the name of the table. A row German thus
// needs kGermanTexts, and without that table the file does not compile. The reverse is not
// checked: a table without a row is simply never found. The order of the rows matters only where
// two languages have the same primary language, since ToolStringLanguage takes the first.
constexpr Language kLanguages[] = {
#define PLEXT_LANGUAGE_TEXTS(Name, Id, LocaleName) {Id, k##Name##Texts},
    PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE_TEXTS)
#undef PLEXT_LANGUAGE_TEXTS
};

// A language reaches its users only through their locale: the thread's
// language comes from it.
#define PLEXT_LANGUAGE_CHOSEN_BY_LOCALE(Name, Id, LocaleName)                                                          \
    static_assert(Platform::Locale::LanguageFromLocaleName(LocaleName) == Id,                                          \
                  "the locale " LocaleName " does not give " #Name "'s identifier " #Id                                \
                  ": give it a locale that Platform/Locale/LocaleLanguages.h knows");
// Expands the list a second time, now into one static_assert for each language. A row whose locale
// leads to another identifier stops the build; otherwise its table would be there but no user's
// locale would choose it. The message is joined from literals, so the list has to give the
// locale's name as a string literal, not as a constant. To add a language, write its table above,
// add its row to the list and make sure that its locale is known.
PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE_CHOSEN_BY_LOCALE)
#undef PLEXT_LANGUAGE_CHOSEN_BY_LOCALE

constexpr LANGID PrimaryLanguage(LANGID id) { return id & 0x3FF; }

// Finds the entry whose identifier is exactly id, region included, so a regional variant without a
// table of its own gives nullptr. ToolStringLanguage uses it to ask whether a table exists,
// FindToolString to get at the table. The pointer leads into kLanguages and stays valid for the
// whole run.
const Language* FindLanguage(LANGID id)
{
    // A walk through the list is enough for nine entries and asks nothing of their order. The loop
    // takes a reference because the address of the entry is returned; the address of a copy would
    // dangle once the function is left.
    for (const Language& language : kLanguages)
        if (language.id == id) return &language;
    // The normal answer for a regional variant, not an error: ToolStringLanguage goes on to look
    // for a related language, and FindToolString reports the text as not found.
    return nullptr;
}

}  // namespace

// Chooses the language whose texts a thread should see, in four steps from the closest match to
// the loosest: the very same identifier, the rule for Chinese, a listed language with the same
// primary language, and at last English. It therefore has an answer for every input, 0 and unknown
// identifiers included. The order of the steps matters, as the Chinese rule would otherwise also
// decide for identifiers that have their own table.
LANGID ToolStringLanguage(LANGID threadLanguage)
{
    // Must come before the rule for Chinese. Simplified Chinese as used in China is 0x0804: its
    // primary language is 0x04 too, but it is not 0x1004, so the rule below would give it the
    // traditional script.
    if (FindLanguage(threadLanguage)) return threadLanguage;
    // Chinese (0x04): Singapore (0x1004) reads the simplified script, the
    // other regions the traditional one.
    if (PrimaryLanguage(threadLanguage) == 0x04)
        return threadLanguage == 0x1004 ? kSimplifiedChinese : kTraditionalChinese;
    // Compares only the low ten bits, which name the language without its region. Austrian German
    // is 0x0C07, and 0x0C07 & 0x3FF is 0x07, the same as for 0x0407, so Austria gets the German
    // texts; Mexican Spanish, 0x080A, gives 0x0A and gets the Spanish ones. Chinese never comes
    // this far: its two scripts share one primary language, and the first row in the list would
    // win whatever the region.
    for (const Language& language : kLanguages)
        if (PrimaryLanguage(language.id) == PrimaryLanguage(threadLanguage)) return language.id;
    // Reached when no listed language is related. Brazilian Portuguese, for example, is 0x0416
    // with the primary language 0x16, which none of the nine has.
    return kEnglish;
}

// The strict lookup: it takes language as it is and tries no related language and no English. A
// caller with a thread's language has to pass it through ToolStringLanguage first, as
// LoadToolString does; 0x0C07 given directly yields nullptr although there are German texts. The
// text returned is a constant of the program, not to be changed or freed.
const char* FindToolString(unsigned id, LANGID language)
{
    // The table is looked up anew on each call; the few entries make a cache needless.
    const Language* found = FindLanguage(language);
    // A language without a table gives the same nullptr as a missing message, so the caller cannot
    // tell the two apart. Without this test the loop below would read through a null pointer.
    if (!found) return nullptr;
    // Ends at the entry whose text is null, not at one whose id is 0. The test on the text comes
    // before the comparison, so asking for id 0 does not match the end entry; it runs out of the
    // loop like any other unknown number. Since the walk does not stop at a larger number, 57344
    // at the end of a table is found as surely as 101 at its start.
    for (const Text* t = found->texts; t->text; ++t)
        if (t->id == id) return t->text;
    // The table exists but has no such message, for instance 203. LoadToolString takes this as the
    // sign to try English.
    return nullptr;
}

// The lenient lookup for showing a text: unlike FindToolString it accepts any thread language and
// never returns nullptr, so the result can go straight to code that needs a C string. The price is
// that a missing message shows as nothing at all; code that has to notice a gap should call
// FindToolString.
const char* LoadToolString(unsigned id, LANGID threadLanguage)
{
    // The test is on the pointer, not on the content, so a translation that is deliberately empty
    // would be returned as it is and not replaced by English.
    if (const char* text = FindToolString(id, ToolStringLanguage(threadLanguage))) return text;
    // Lets a message be added in English first and translated later: until then the other
    // languages show the English wording. At present all nine tables hold the same numbers, so
    // whatever the first lookup misses is missing here as well.
    if (const char* text = FindToolString(id, kEnglish)) return text;
    // An unknown number ends here. The empty literal, not nullptr, is what FormatToolString
    // depends on, because a string_view must not be made from a null pointer.
    return "";
}

// Fills the "%s" marks of a message with arguments, the first mark with the first argument and so
// on. It is no printf: "%s" is the only mark it knows, "%%" is not shortened, and other marks pass
// through unchanged. A wrong number of arguments is harmless to memory: surplus ones are ignored,
// and marks left over stay in the text as "%s". The arguments are copied into the result, so they
// need to live only until the call returns.
std::string FormatToolString(unsigned id, LANGID threadLanguage, std::initializer_list<std::string_view> arguments)
{
    // The view borrows the message without copying it, which holds because the texts are constants
    // of the program. That it is a view also matters further down: append reads the number after a
    // string_view as a start position, but after a const char* as a length.
    const std::string_view format = LoadToolString(id, threadLanguage);
    std::string text;
    // Walks through the arguments in step with the marks. It points into the caller's
    // initializer_list, which lives until the call is over; with an empty list it equals end()
    // from the start and the loop is skipped.
    const std::string_view* next = arguments.begin();
    // The first byte of the message that has not been copied yet. It is never larger than the
    // message's length, because a mark found at position at has both of its bytes inside the
    // message.
    std::size_t from = 0;
    // Runs while there is both a mark and an argument for it. The search goes through the message
    // and never through the text built so far, so a folder that has "%s" in its own name is
    // inserted as it is and does not use up the next argument. Comparing bytes works for all
    // languages in UTF-8, where no byte of a character outside ASCII equals "%" or "s".
    for (std::size_t at = format.find("%s"); at != std::string_view::npos && next != arguments.end();
         at = format.find("%s", from)) {
        // Copies the stretch before the mark and then the argument. In the English text 202,
        // "Cannot start %s because…", the mark is at 13: the first 13 bytes are copied, then the
        // name. next moves on only after its argument has been read.
        text.append(format, from, at - from).append(*next++);
        // Steps over the two bytes of the mark, so in that example copying goes on at 15, with the
        // space before "because". The loop's next search begins there as well, so this has to be
        // set before the body ends.
        from = at + 2;
    }
    // Adds what follows the last mark that was filled, or the whole message when none was. With
    // the English text 321 and two arguments the marks are at 0 and 33, so from ends at 35, which
    // is the message's length; append accepts that position and adds nothing.
    return text.append(format, from);
}

}  // namespace TravaneTool
