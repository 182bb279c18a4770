<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>[Never]</source>
        <translation>[Mai]</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>settimane</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>R&amp;epeat Every %1...</source>
        <translation>&amp;Ripeti ogni %1...</translation>
    </message>
    <message>
        <source>R&amp;epeat Every %1 %2...</source>
        <translation>&amp;Ripeti ogni %1 %2...</translation>
    </message>
    <message>
        <source>Nothing     (It Will Be Impossible to Manually Delay the Alarm!)</source>
        <translation>Niente      (non si potrà posticipare l&apos;allarme a mano!)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>R&amp;epeat Alarm(s)...</source>
        <translation>&amp;Ripeti allarmi...</translation>
    </message>
    <message>
        <source>You Can NOT Set More Than 2,001 Alarms.</source>
        <translation>NON si possono impostare più di 2.001 allarmi.</translation>
    </message>
    <message>
        <source>This Feature REQUIRES an Exact Starting Time.</source>
        <translation>Questa funzione RICHIEDE un orario di inizio preciso.</translation>
    </message>
</context>
<context>
    <name>AlarmPrograms</name>
    <message>
        <source>    ... and %1 More.</source>
        <translation>    ... e altri %1.</translation>
    </message>
    <message>
        <source>Alarms of the NotePad %1 Start Programs That You Have Not Allowed (They Came with the File, or Another Program Wrote Them):</source>
        <translation>Gli allarmi del NotePad %1 avviano programmi che non hai consentito (sono arrivati con il file, oppure li ha scritti un altro programma):</translation>
    </message>
    <message>
        <source>The NotePad %1 Holds Alarms That Start Programs You Have Not Allowed for It (a NotePad Can Come from Elsewhere):</source>
        <translation>Il NotePad %1 contiene allarmi che avviano programmi che non hai consentito per questo NotePad (un NotePad può venire da altrove):</translation>
    </message>
    <message>
        <source>(The List of Allowed Programs Was NOT Read, and Is Written Anew on &lt;Yes&gt;: %1.)</source>
        <translation>(L&apos;elenco dei programmi consentiti NON è stato letto e con &lt;Sì&gt; viene riscritto da capo: %1.)</translation>
    </message>
    <message>
        <source>Allow These Programs to Start When Their Alarms Ring?</source>
        <translation>Consentire l&apos;avvio di questi programmi quando suonano i loro allarmi?</translation>
    </message>
    <message>
        <source>(&lt;No&gt;: the Alarms Ring, but Start Nothing.)</source>
        <translation>(&lt;No&gt;: gli allarmi suonano, ma non avviano nulla.)</translation>
    </message>
    <message>
        <source>Not Started: %1</source>
        <translation>Non avviato: %1</translation>
    </message>
    <message>
        <source>You Have Not Allowed This NotePad to Start It (a NotePad Can Come from Elsewhere). To Allow It, Open the Alarm/Scheduler Settings, Press &lt;OK&gt; and Answer &lt;Yes&gt;.</source>
        <translation>Non hai consentito a questo NotePad di avviarlo (un NotePad può venire da altrove). Per consentirlo apri le impostazioni di allarmi e pianificazione, premi &lt;OK&gt; e rispondi &lt;Sì&gt;.</translation>
    </message>
</context>
<context>
    <name>BackupProtection</name>
    <message>
        <source>    ... and %1 More.</source>
        <translation>    ... e altri %1.</translation>
    </message>
    <message>
        <source>Do You REALLY Want to Delete These Backups?</source>
        <translation>Vuoi DAVVERO eliminare questi backup?</translation>
    </message>
    <message>
        <source>These Backups Can NOT Be Deleted:</source>
        <translation>Questi backup NON si possono eliminare:</translation>
    </message>
    <message>
        <source>The Earlier Backups of the NotePad %1 Still Hold It without a PassWord, in Clear:</source>
        <translation>I backup precedenti del NotePad %1 lo contengono ancora senza password, in chiaro:</translation>
    </message>
    <message>
        <source>The Earlier Backups of the NotePad %1 Still Hold It under the Old PassWord:</source>
        <translation>I backup precedenti del NotePad %1 lo contengono ancora con la vecchia password:</translation>
    </message>
    <message>
        <source>&lt;Yes&gt;: Replace Them with Copies under the New PassWord.</source>
        <translation>&lt;Sì&gt;: sostituiscili con copie protette dalla nuova password.</translation>
    </message>
    <message>
        <source>&lt;No&gt;: Delete Them.</source>
        <translation>&lt;No&gt;: eliminali.</translation>
    </message>
    <message>
        <source>&lt;Cancel&gt;: Leave Them As They Are.</source>
        <translation>&lt;Annulla&gt;: lasciali come sono.</translation>
    </message>
    <message>
        <source>These Backups Can NOT Be Written under the New PassWord (They Are under an Earlier PassWord, Damaged, or Can NOT Be Written) and Are Left As They Are:</source>
        <translation>Questi backup NON si possono riscrivere con la nuova password (sono protetti da una password precedente, sono danneggiati o non si possono scrivere) e restano come sono:</translation>
    </message>
    <message>
        <source>Do You Want to Delete Them?</source>
        <translation>Vuoi eliminarli?</translation>
    </message>
</context>
<context>
    <name>ClipboardCapture</name>
    <message>
        <source>The ClipBoard Contains a Huge Text (%1 Mbytes), so the ClipBoard History Feature of Qel Can Slow Down the System or even Hang It.</source>
        <translation>Gli appunti contengono un testo enorme (%1 MB): la cronologia degli appunti di Qel può rallentare il sistema o perfino bloccarlo.</translation>
    </message>
    <message>
        <source>Do You Want to Disable the ClipBoard History?</source>
        <translation>Vuoi disattivare la cronologia degli appunti?</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>On This Desktop Qel Can Read the Clipboard Only While Its Window Has the Focus.<byte value="xd"/>
<byte value="xd"/>
The Clipboard History Records the Texts You Copy While Qel&apos;s Window Is Active.</source>
        <translation>Su questo desktop Qel può leggere gli appunti solo mentre la sua finestra è attiva.<byte value="xd"/>
<byte value="xd"/>
La cronologia degli appunti registra i testi che copi mentre la finestra di Qel è attiva.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Append TEXT to a sheet of the running Qel (&quot;-&quot; reads standard input); a line break goes first when the sheet does not end with one.</source>
        <translation>Aggiunge TEXT a un foglio del Qel in esecuzione (&quot;-&quot; legge lo standard input); se il foglio non finisce con un a capo, ne viene messo uno prima.</translation>
    </message>
    <message>
        <source>The sheet for --append, counted from 1, or its caption; by default the current sheet.</source>
        <translation>Il foglio per --append, contato da 1, o il suo titolo; se manca, il foglio corrente.</translation>
    </message>
    <message>
        <source>Add an alarm at WHEN (&quot;YYYY-MM-DD HH:MM&quot;) showing the message given after it.</source>
        <translation>Aggiunge un allarme a WHEN (&quot;AAAA-MM-GG HH:MM&quot;) che mostra il messaggio dato dopo.</translation>
    </message>
    <message>
        <source>Bring the running Qel&apos;s window forward.</source>
        <translation>Porta in primo piano la finestra del Qel in esecuzione.</translation>
    </message>
    <message>
        <source>Save and end the running Qel; does nothing when none runs, and is refused while Qel is set to ask before it quits.</source>
        <translation>Salva e chiude il Qel in esecuzione; non fa nulla se non ce n&apos;è uno, ed è rifiutato se Qel è impostato per chiedere conferma prima di uscire.</translation>
    </message>
    <message>
        <source>Open the NotePad NAME of the NotePads&apos; folder (made when missing).</source>
        <translation>Apre il NotePad NAME della cartella dei NotePad (creandolo se manca).</translation>
    </message>
    <message>
        <source>Start hidden in the system tray.</source>
        <translation>Si avvia nascosto nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Show the informations about Qel and end.</source>
        <translation>Mostra le informazioni su Qel ed esce.</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 si può dare una volta sola.</translation>
    </message>
    <message>
        <source>%1 cannot be given together.</source>
        <translation>%1 non si possono dare insieme.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>--sheet goes with --append.</source>
        <translation>--sheet va insieme a --append.</translation>
    </message>
    <message>
        <source>--add-alarm wants the date and time as &quot;YYYY-MM-DD HH:MM&quot;, not &quot;%1&quot;.</source>
        <translation>--add-alarm vuole data e ora nella forma &quot;AAAA-MM-GG HH:MM&quot;, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--add-alarm wants a message after the date and time.</source>
        <translation>--add-alarm vuole un messaggio dopo la data e l&apos;ora.</translation>
    </message>
    <message>
        <source>%1 takes no further argument: &quot;%2&quot;.</source>
        <translation>%1 non accetta altri argomenti: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--sheet wants a sheet&apos;s number or caption.</source>
        <translation>--sheet vuole il numero o il titolo di un foglio.</translation>
    </message>
    <message>
        <source>Usage: Qel [/OPEN:NAME] [/M] [/? | /H]
       Qel --append TEXT [--sheet N]
       Qel --add-alarm &quot;YYYY-MM-DD HH:MM&quot; MESSAGE
       Qel --show | --quit | --help | --version
Notes manager and scheduler in the system tray.

Switches:
</source>
        <translation>Uso: Qel [/OPEN:NAME] [/M] [/? | /H]
     Qel --append TEXT [--sheet N]
     Qel --add-alarm &quot;AAAA-MM-GG HH:MM&quot; MESSAGE
     Qel --show | --quit | --help | --version
Gestore di note e pianificatore nell&apos;area di notifica.

Switch:
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opzioni:
</translation>
    </message>
    <message>
        <source>
A request (--append, --add-alarm, --show) starts Qel hidden first when none
runs on the NotePads&apos; folder. The toolkit&apos;s own options (-platform, -session,
...) are accepted.
Exit status: 0 done, 1 Qel refused the request or was not reached, 2 a wrong
command line.
</source>
        <translation>
Una richiesta (--append, --add-alarm, --show) avvia prima Qel nascosto se non
ce n&apos;è uno in esecuzione sulla cartella dei NotePad. Le opzioni del toolkit
(-platform, -session, ...) sono accettate.
Codice di uscita: 0 fatto, 1 Qel ha rifiutato la richiesta o non si raggiunge,
2 riga di comando errata.
</translation>
    </message>
    <message>
        <source>
Try &quot;Qel --help&quot; for more information.
</source>
        <translation>
Prova &quot;Qel --help&quot; per maggiori informazioni.
</translation>
    </message>
</context>
<context>
    <name>Curtain</name>
    <message>
        <source>Loading NotePad...</source>
        <translation>Caricamento del NotePad...</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Qel Warning!</source>
        <translation>Qel: attenzione!</translation>
    </message>
    <message>
        <source>Qel Fatal Error!</source>
        <translation>Qel: errore fatale!</translation>
    </message>
</context>
<context>
    <name>FileFormChoice</name>
    <message>
        <source>Yes: What You Copy from Now On Is Kept Whole, and the NotePad Is Saved in Unicode from Its Next Save.</source>
        <translation>Sì: quello che copi da ora in poi viene conservato intero, e il NotePad viene salvato in Unicode dal prossimo salvataggio.</translation>
    </message>
    <message>
        <source>Yes: They Are Kept, and the NotePad Is Saved in Unicode from Its Next Save.</source>
        <translation>Sì: vengono conservati, e il NotePad viene salvato in Unicode dal prossimo salvataggio.</translation>
    </message>
    <message>
        <source>Earlier Versions of Qel Will Call the File Corrupted (and Offer to Replace It, Keeping It as a Backup).</source>
        <translation>Le versioni precedenti di Qel diranno che il file è danneggiato (e proporranno di sostituirlo, tenendolo come backup).</translation>
    </message>
    <message>
        <source>No: the NotePad Stays Readable by Earlier Versions, and Such Characters Are Left Out.</source>
        <translation>No: il NotePad resta leggibile dalle versioni precedenti, e questi caratteri vengono tralasciati.</translation>
    </message>
    <message>
        <source>A NotePad Can NOT Hold These Characters, so They Were Left Out:

</source>
        <translation>Un NotePad NON può contenere questi caratteri, quindi sono stati tralasciati:

</translation>
    </message>
    <message>
        <source>Qel - Unicode NotePad?</source>
        <translation>Qel - NotePad in Unicode?</translation>
    </message>
    <message>
        <source>This NotePad Is Readable by Earlier Versions of Qel, Which Can NOT Hold These Characters:</source>
        <translation>Questo NotePad è leggibile dalle versioni precedenti di Qel, che NON possono contenere questi caratteri:</translation>
    </message>
    <message>
        <source>Do You Want to Switch the NotePad to Unicode, so It Can Hold Any Character?</source>
        <translation>Vuoi passare il NotePad a Unicode, così che possa contenere qualsiasi carattere?</translation>
    </message>
    <message>
        <source>The ClipBoard History Left Out These Characters, Which a NotePad Readable by Earlier Versions of Qel Can NOT Hold:</source>
        <translation>La cronologia degli appunti ha tralasciato questi caratteri, che un NotePad leggibile dalle versioni precedenti di Qel NON può contenere:</translation>
    </message>
    <message>
        <source>Do You Want to Switch the NotePad to Unicode, so the History Keeps Any Character from Now On?</source>
        <translation>Vuoi passare il NotePad a Unicode, così che da ora in poi la cronologia conservi qualsiasi carattere?</translation>
    </message>
    <message>
        <source>The NotePad Can NOT Be Made Readable by Earlier Versions of Qel: They Can NOT Hold These of Its Characters:</source>
        <translation>Il NotePad NON si può rendere leggibile dalle versioni precedenti di Qel: non possono contenere questi suoi caratteri:</translation>
    </message>
    <message>
        <source>The PassWord Holds Some of Them: Set a PassWord of Windows-1252 Characters First.</source>
        <translation>La password ne contiene alcuni: prima imposta una password di caratteri Windows-1252.</translation>
    </message>
    <message>
        <source>The NotePad Stays in Unicode.</source>
        <translation>Il NotePad resta in Unicode.</translation>
    </message>
</context>
<context>
    <name>FileLayer</name>
    <message>
        <source>It Is a Link to a Missing File</source>
        <translation>È un collegamento a un file che non esiste</translation>
    </message>
    <message>
        <source>It Is Not a Regular File</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The File Is Larger Than %1 MB</source>
        <translation>Il file è più grande di %1 MB</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>NO Matching Text Was Found.</source>
        <translation>NON è stato trovato nessun testo corrispondente.</translation>
    </message>
    <message>
        <source>Find &amp;Next Occurrence</source>
        <translation>Trova l&apos;occorrenza s&amp;uccessiva</translation>
    </message>
    <message>
        <source>Find &amp;Next Occurrence of &quot;%1&quot;</source>
        <translation>Trova l&apos;occorrenza s&amp;uccessiva di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Qel Has Performed the Requested Search.</source>
        <translation>Qel ha completato la ricerca richiesta.</translation>
    </message>
    <message>
        <source>Do You Want to Replace Everything?</source>
        <translation>Vuoi sostituire tutto?</translation>
    </message>
    <message>
        <source>%1 Replacements Was Performed.</source>
        <translation>Sono state eseguite %1 sostituzioni.</translation>
    </message>
    <message>
        <source>%1 Replacement Was Performed.</source>
        <translation>È stata eseguita %1 sostituzione.</translation>
    </message>
    <message>
        <source>Not Every Occurrence Was Replaced: a Sheet Can Hold at Most 65534 Characters.</source>
        <translation>Non tutte le occorrenze sono state sostituite: un foglio può contenere al massimo 65534 caratteri.</translation>
    </message>
    <message>
        <source>%1 Occurrences Found.</source>
        <translation>Trovate %1 occorrenze.</translation>
    </message>
    <message>
        <source>%1 Occurrence Found.</source>
        <translation>Trovata %1 occorrenza.</translation>
    </message>
    <message>
        <source>Qel - Find &amp; Replace - Find Next</source>
        <translation>Qel - Trova e sostituisci - Trova successivo</translation>
    </message>
    <message>
        <source>Qel - Find &amp; Replace - Replace All</source>
        <translation>Qel - Trova e sostituisci - Sostituisci tutto</translation>
    </message>
    <message>
        <source>Qel - Find &amp; Replace - Count All</source>
        <translation>Qel - Trova e sostituisci - Conta tutto</translation>
    </message>
</context>
<context>
    <name>Justify</name>
    <message>
        <source>You Can NOT Justify More Than 32,768 Lines.</source>
        <translation>NON si possono giustificare più di 32.768 righe.</translation>
    </message>
    <message>
        <source>The Justified Text Would Be Too Long: a Sheet Can Hold at Most 65534 Characters.</source>
        <translation>Il testo giustificato sarebbe troppo lungo: un foglio può contenere al massimo 65534 caratteri.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Qel Can NOT Open the NotePad %1:<byte value="xd"/>
<byte value="xd"/>
NotePads Are Opened Only from the Directory %2, by Name, without a Path.</source>
        <translation>Qel NON può aprire il NotePad %1:<byte value="xd"/>
<byte value="xd"/>
I NotePad si aprono solo dalla cartella %2, per nome, senza percorso.</translation>
    </message>
    <message>
        <source>This Seems to Be the First Time You Run Qel v%1.<byte value="xd"/>
<byte value="xd"/>
Press &lt;OK&gt; to Open the Default NotePad.</source>
        <translation>Sembra che sia la prima volta che avvii Qel v%1.<byte value="xd"/>
<byte value="xd"/>
Premi &lt;OK&gt; per aprire il NotePad predefinito.</translation>
    </message>
    <message>
        <source>Qel Welcome!</source>
        <translation>Benvenuto in Qel!</translation>
    </message>
    <message>
        <source>Qel Opens %1 Instead.</source>
        <translation>Qel apre invece %1.</translation>
    </message>
</context>
<context>
    <name>MainWindowLogic</name>
    <message>
        <source>NO Limits</source>
        <translation>NESSUN limite</translation>
    </message>
    <message>
        <source>%1 Strokes</source>
        <translation>%1 battute</translation>
    </message>
    <message>
        <source> Open the NotePad %1</source>
        <translation> Apri il NotePad %1</translation>
    </message>
    <message>
        <source>&amp;%1) Open the NotePad %2</source>
        <translation>&amp;%1) Apri il NotePad %2</translation>
    </message>
</context>
<context>
    <name>Merge</name>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>NotePad Buttons</source>
        <translation>Pulsanti dei NotePad</translation>
    </message>
    <message>
        <source>NotePad Buttons at the Bottom</source>
        <translation>Pulsanti dei NotePad in fondo</translation>
    </message>
    <message>
        <source>The Close Button Hides</source>
        <translation>Il pulsante di chiusura nasconde</translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation>Conferma dell&apos;uscita</translation>
    </message>
    <message>
        <source>Number of Backups</source>
        <translation>Numero di backup</translation>
    </message>
    <message>
        <source>Rebuild the Tray Icon</source>
        <translation>Ricreazione dell&apos;icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Starting Sheet</source>
        <translation>Foglio iniziale</translation>
    </message>
    <message>
        <source>Tabs&apos; Font Effects</source>
        <translation>Stile del carattere delle schede</translation>
    </message>
    <message>
        <source>Tabs&apos; Font</source>
        <translation>Carattere delle schede</translation>
    </message>
    <message>
        <source>Tabs&apos; Font Size</source>
        <translation>Dimensione del carattere delle schede</translation>
    </message>
    <message>
        <source>ToolBar at the Bottom</source>
        <translation>Barra degli strumenti in fondo</translation>
    </message>
    <message>
        <source>ToolBar Pictures</source>
        <translation>Immagini della barra degli strumenti</translation>
    </message>
    <message>
        <source>ToolBar Texts</source>
        <translation>Testi della barra degli strumenti</translation>
    </message>
    <message>
        <source>Alarm Window&apos;s Appearance</source>
        <translation>Aspetto della finestra degli allarmi</translation>
    </message>
    <message>
        <source>ClipBoard History at the Bottom</source>
        <translation>Cronologia degli appunti in fondo</translation>
    </message>
    <message>
        <source>ClipBoard History Cleared at Start</source>
        <translation>Cronologia degli appunti svuotata all&apos;avvio</translation>
    </message>
    <message>
        <source>ClipBoard History Sound</source>
        <translation>Suono della cronologia degli appunti</translation>
    </message>
    <message>
        <source>ClipBoard History Length</source>
        <translation>Lunghezza della cronologia degli appunti</translation>
    </message>
    <message>
        <source>ClipBoard History Separator</source>
        <translation>Separatore della cronologia degli appunti</translation>
    </message>
    <message>
        <source>ClipBoard History Sheet</source>
        <translation>Foglio della cronologia degli appunti</translation>
    </message>
    <message>
        <source>Find: Match Case</source>
        <translation>Trova: maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Find: Backward</source>
        <translation>Trova: all&apos;indietro</translation>
    </message>
    <message>
        <source>Find: All Sheets</source>
        <translation>Trova: tutti i fogli</translation>
    </message>
    <message>
        <source>Find: Whole Word</source>
        <translation>Trova: parole intere</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Impostazione di stampa</translation>
    </message>
    <message>
        <source>Sheet %1 &quot;%2&quot;</source>
        <translation>Foglio %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Scheduled Alarms</source>
        <translation>Allarmi pianificati</translation>
    </message>
    <message>
        <source>Delayed Alarms</source>
        <translation>Allarmi posticipati</translation>
    </message>
</context>
<context>
    <name>NotePadCommands</name>
    <message>
        <source>Saving Current NotePad...</source>
        <translation>Salvataggio del NotePad corrente...</translation>
    </message>
    <message>
        <source>The Selected NotePad Is CORRUPTED.</source>
        <translation>Il NotePad selezionato è DANNEGGIATO.</translation>
    </message>
    <message>
        <source>Press &lt;OK&gt; to Open the Previous One.</source>
        <translation>Premi &lt;OK&gt; per aprire quello di prima.</translation>
    </message>
    <message>
        <source>The PassWord Is INCORRECT Or The Selected NotePad Is CORRUPTED.</source>
        <translation>La password è SBAGLIATA oppure il NotePad selezionato è DANNEGGIATO.</translation>
    </message>
    <message>
        <source>Show the &amp;List of NotePad</source>
        <translation>Mostra l&apos;&amp;elenco dei NotePad</translation>
    </message>
    <message>
        <source>Show the &amp;Selected NotePad</source>
        <translation>Mostra il NotePad &amp;selezionato</translation>
    </message>
    <message>
        <source>Qel - Open a NotePad</source>
        <translation>Qel - Apri un NotePad</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Qel - Restore a Backup File</source>
        <translation>Qel - Ripristina un file di backup</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Show the &amp;List of Backups</source>
        <translation>Mostra l&apos;&amp;elenco dei backup</translation>
    </message>
    <message>
        <source>Show the &amp;Selected Backup</source>
        <translation>Mostra il backup &amp;selezionato</translation>
    </message>
    <message>
        <source>Qel - Delete a NotePad</source>
        <translation>Qel - Elimina un NotePad</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>The Selected Backup File Will OVERWRITE the Current NotePad.</source>
        <translation>Il file di backup selezionato SOVRASCRIVERÀ il NotePad corrente.</translation>
    </message>
    <message>
        <source>Do You Want to Continue?</source>
        <translation>Vuoi continuare?</translation>
    </message>
    <message>
        <source>Restoring NotePad...</source>
        <translation>Ripristino del NotePad...</translation>
    </message>
    <message>
        <source>The Selected Backup File Is CORRUPTED.</source>
        <translation>Il file di backup selezionato è DANNEGGIATO.</translation>
    </message>
    <message>
        <source>Press &lt;OK&gt; to Open the Previous NotePad.</source>
        <translation>Premi &lt;OK&gt; per aprire il NotePad di prima.</translation>
    </message>
    <message>
        <source>You Can NOT Delete the Current NotePad.</source>
        <translation>NON puoi eliminare il NotePad corrente.</translation>
    </message>
    <message>
        <source>The Selected NotePad (and Its Backup Files) Will Be Definitively DELETED.</source>
        <translation>Il NotePad selezionato (con i suoi file di backup) sarà ELIMINATO definitivamente.</translation>
    </message>
    <message>
        <source>Qel - Create a New NotePad</source>
        <translation>Qel - Crea un nuovo NotePad</translation>
    </message>
    <message>
        <source>Insert the Name of the New NotePad (Max 64 Chars):</source>
        <translation>Inserisci il nome del nuovo NotePad (max 64 caratteri):</translation>
    </message>
    <message>
        <source>Qel - Save Current NotePad As</source>
        <translation>Qel - Salva il NotePad corrente con nome</translation>
    </message>
    <message>
        <source>Insert the New Name for This NotePad (Max 64 Chars):</source>
        <translation>Inserisci il nuovo nome di questo NotePad (max 64 caratteri):</translation>
    </message>
    <message>
        <source>The Name %1 Can NOT Be Used for a NotePad.<byte value="xd"/>
<byte value="xd"/>
NotePads Are Kept Only in the Directory %2: Type a Name without a Path, without a Leading Dot and without Any of the Characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Il nome %1 NON si può usare per un NotePad.<byte value="xd"/>
<byte value="xd"/>
I NotePad stanno solo nella cartella %2: scrivi un nome senza percorso, senza punto iniziale e senza nessuno dei caratteri / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>The NotePad %1 Already Exists.<byte value="xd"/>
<byte value="xd"/>
Do You Want to OVERWRITE It?</source>
        <translation>Il NotePad %1 esiste già.<byte value="xd"/>
<byte value="xd"/>
Vuoi SOVRASCRIVERLO?</translation>
    </message>
</context>
<context>
    <name>NotePadReader</name>
    <message>
        <source>The File Got Shorter while Qel Read It</source>
        <translation>Il file si è accorciato mentre Qel lo leggeva</translation>
    </message>
</context>
<context>
    <name>OptionsTabList</name>
    <message>
        <source>The ClipBoard History Will Be Disabled.</source>
        <translation>La cronologia degli appunti sarà disattivata.</translation>
    </message>
    <message>
        <source>The Starting Tab Will Be Reset.</source>
        <translation>La scheda iniziale sarà reimpostata.</translation>
    </message>
    <message>
        <source>You Selected %1 NOT Empty Tabs.</source>
        <translation>Hai selezionato %1 schede NON vuote.</translation>
    </message>
    <message>
        <source>You Selected %1 NOT Empty Tab.</source>
        <translation>Hai selezionato %1 scheda NON vuota.</translation>
    </message>
    <message>
        <source>The Alarm Associated with the Selected Tabs Will Be Changed.</source>
        <translation>L&apos;allarme associato alle schede selezionate sarà modificato.</translation>
    </message>
    <message>
        <source>The Alarm Associated with the Selected Tab Will Be Changed.</source>
        <translation>L&apos;allarme associato alla scheda selezionata sarà modificato.</translation>
    </message>
    <message>
        <source>%1 Alarms Associated with the Selected Tabs Will Be Changed.</source>
        <translation>Saranno modificati %1 allarmi associati alle schede selezionate.</translation>
    </message>
    <message>
        <source>%1 Alarms Associated with the Selected Tab Will Be Changed.</source>
        <translation>Saranno modificati %1 allarmi associati alla scheda selezionata.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>from: %1</source>
        <translation>da: %1</translation>
    </message>
    <message>
        <source>Qel Can NOT Print:

%1.</source>
        <translation>Qel NON può stampare:

%1.</translation>
    </message>
    <message>
        <source>There Is NOTHING To Print.</source>
        <translation>NON c&apos;è nulla da stampare.</translation>
    </message>
    <message>
        <source>Qel - Warning!</source>
        <translation>Qel - Attenzione!</translation>
    </message>
</context>
<context>
    <name>ProgramAllowances</name>
    <message>
        <source>It Is Not a Directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>It Is Not a Plain File</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>It Belongs to Another User</source>
        <translation>Appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Other Users May Write into It</source>
        <translation>Altri utenti possono scriverci</translation>
    </message>
    <message>
        <source>It Is Too Large</source>
        <translation>È troppo grande</translation>
    </message>
    <message>
        <source>It Is Not a List of Allowed Programs</source>
        <translation>Non è un elenco di programmi consentiti</translation>
    </message>
    <message>
        <source>Its Folder Can NOT Be Made</source>
        <translation>La sua cartella NON si può creare</translation>
    </message>
    <message>
        <source>The File %1 Can NOT Be Saved: %2.</source>
        <translation>Il file %1 NON si può salvare: %2.</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>No Printer: Qel Prints into a PDF File</source>
        <translation>Nessuna stampante: Qel stampa in un file PDF</translation>
    </message>
    <message>
        <source>The File You Name after &lt;OK&gt;</source>
        <translation>Il file che indicherai dopo &lt;OK&gt;</translation>
    </message>
    <message>
        <source>No file was named for the PDF</source>
        <translation>Non è stato indicato nessun file per il PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer installed</source>
        <translation>La stampante &quot;%1&quot; non è più installata</translation>
    </message>
    <message>
        <source>The PDF file could not be started</source>
        <translation>Non è stato possibile iniziare il file PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not accept the document</source>
        <translation>La stampante &quot;%1&quot; non accetta il documento</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Non è stato possibile iniziare una nuova pagina</translation>
    </message>
    <message>
        <source>The document could not be finished</source>
        <translation>Non è stato possibile completare il documento</translation>
    </message>
    <message>
        <source>The PDF file could not be finished</source>
        <translation>Non è stato possibile completare il file PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the document</source>
        <translation>La stampante &quot;%1&quot; non ha accettato il documento</translation>
    </message>
    <message>
        <source>Qel - Print the Contents of the Sheets into a PDF File</source>
        <translation>Qel - Stampa il contenuto dei fogli in un file PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>The program could not be started</source>
        <translation>Non è stato possibile avviare il programma</translation>
    </message>
    <message>
        <source>The system cannot find the file</source>
        <translation>Il sistema non trova il file</translation>
    </message>
    <message>
        <source>No application is associated with this file</source>
        <translation>Nessuna applicazione è associata a questo file</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>the standard input cannot be read.</source>
        <translation>non si può leggere lo standard input.</translation>
    </message>
    <message>
        <source>no session bus to reach Qel through: </source>
        <translation>nessun bus di sessione attraverso cui raggiungere Qel: </translation>
    </message>
    <message>
        <source>no Qel runs on &quot;%1&quot;: there is nothing to quit.</source>
        <translation>nessun Qel è in esecuzione su &quot;%1&quot;: non c&apos;è nulla da chiudere.</translation>
    </message>
    <message>
        <source>Qel cannot be started.</source>
        <translation>non si può avviare Qel.</translation>
    </message>
    <message>
        <source>the Qel started on &quot;%1&quot; does not answer (is it waiting for an answer in a window?).</source>
        <translation>il Qel avviato su &quot;%1&quot; non risponde (sta forse aspettando una risposta in una finestra?).</translation>
    </message>
    <message>
        <source>
(Qel would ask this in its window, so nothing was done.)</source>
        <translation>
(Qel lo chiederebbe nella sua finestra, quindi non è stato fatto nulla.)</translation>
    </message>
</context>
<context>
    <name>RenameTab</name>
    <message>
        <source>%1th</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <source>Insert New Caption (Max 64 Chars):</source>
        <translation>Inserisci il nuovo titolo (max 64 caratteri):</translation>
    </message>
</context>
<context>
    <name>RingRules</name>
    <message>
        <source>Show Tab: %1</source>
        <translation>Mostra la scheda: %1</translation>
    </message>
    <message>
        <source>[Qel Warning!]</source>
        <translation>[Qel: attenzione!]</translation>
    </message>
    <message>
        <source>Qel Warning!</source>
        <translation>Qel: attenzione!</translation>
    </message>
    <message>
        <source>The Alarm/Scheduler Should Show a Tab (N.%1) that Does NOT Exist Any Longer.</source>
        <translation>L&apos;allarme dovrebbe mostrare una scheda (n. %1) che NON esiste più.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Avvia: %1</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Avvia:</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>The Alarm that Is Going to Ring Can NOT Be Repeated: Probably It Is Too Old.<byte value="xd"/>
Please, Edit It in the &quot;Alarm/Scheduler Settings&quot; Window.</source>
        <translation>L&apos;allarme che sta per suonare NON si può ripetere: probabilmente è troppo vecchio.<byte value="xd"/>
Modificalo nella finestra &quot;Impostazioni di allarmi e pianificazione&quot;.</translation>
    </message>
    <message>
        <source>This Alarm Is NOT in the Future.</source>
        <translation>Questo allarme NON è nel futuro.</translation>
    </message>
    <message>
        <source>Select either a File to Start or a Message/Tab to Show or Both of Them.</source>
        <translation>Scegli un file da avviare, un messaggio o una scheda da mostrare, oppure entrambi.</translation>
    </message>
    <message>
        <source>This Date Does NOT Exist.</source>
        <translation>Questa data NON esiste.</translation>
    </message>
    <message>
        <source>Repeated Alarm REQUIRES an Exact Starting Time.</source>
        <translation>Un allarme ripetuto RICHIEDE un orario di inizio preciso.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
    <message>
        <source>Sheet %1: %2</source>
        <translation>Foglio %1: %2</translation>
    </message>
</context>
<context>
    <name>SheetRules</name>
    <message>
        <source>The Selected Tab Is NOT Empty.</source>
        <translation>La scheda selezionata NON è vuota.</translation>
    </message>
    <message>
        <source>The ClipBoard History Will Be Disabled.</source>
        <translation>La cronologia degli appunti sarà disattivata.</translation>
    </message>
    <message>
        <source>The Starting Tab Will Be Reset.</source>
        <translation>La scheda iniziale sarà reimpostata.</translation>
    </message>
    <message>
        <source>The Alarm Associated with the Selected Tab Will Be Changed.</source>
        <translation>L&apos;allarme associato alla scheda selezionata sarà modificato.</translation>
    </message>
    <message>
        <source>%1 Alarms Associated with the Selected Tab Will Be Changed.</source>
        <translation>Saranno modificati %1 allarmi associati alla scheda selezionata.</translation>
    </message>
</context>
<context>
    <name>SortLines</name>
    <message>
        <source>You Can NOT Sort More Than 32,768 Lines.</source>
        <translation>NON si possono ordinare più di 32.768 righe.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Restore It from a Distribution of Qel v%1.</source>
        <translation>Ripristinalo da una distribuzione di Qel v%1.</translation>
    </message>
    <message>
        <source>The File %1 Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation>Il file %1 NON si può salvare:<byte value="xd"/>
<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The File is CORRUPTED.</source>
        <translation>Il file è DANNEGGIATO.</translation>
    </message>
    <message>
        <source>Qel Can NOT Open the ReadMe File (%1):<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Qel NON può aprire il file ReadMe (%1):<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Qel Can NOT Open the Help File (%1):<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation>Qel NON può aprire il file della guida (%1):<byte value="xd"/>
<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The Help File (%1) Is CORRUPTED.</source>
        <translation>Il file della guida (%1) è DANNEGGIATO.</translation>
    </message>
    <message>
        <source>Qel Can NOT Open the File %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Qel NON può aprire il file %1:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Qel Warning! </source>
        <translation>Qel: attenzione! </translation>
    </message>
    <message>
        <source>[Demo to Show the Appearence of the Sheets of the Selected Tabs or, in Case of Ambiguity, of the Focused One.]</source>
        <translation>[Esempio che mostra l&apos;aspetto dei fogli delle schede selezionate o, se c&apos;è ambiguità, di quella attiva.]</translation>
    </message>
    <message>
        <source>Qel v%1 - Notes Manager/Scheduler (WIN 32).</source>
        <translation>Qel v%1 - Gestore di note e pianificatore (WIN 32).</translation>
    </message>
    <message>
        <source>Click on its System Tray icon to get NotePads of max 64 Sheets, a Scheduler/Alarm and Tabs, Clip-Board History, Text Encryption, Sorting, AutoSaving, Statistics... and much much more!</source>
        <translation>Fai clic sulla sua icona nell&apos;area di notifica per avere NotePad fino a 64 fogli, allarmi e pianificazione, schede, cronologia degli appunti, cifratura del testo, ordinamento, salvataggio automatico, statistiche... e molto, molto altro!</translation>
    </message>
    <message>
        <source>Qel is freeware: use it, copy it and give it to your friends.</source>
        <translation>Qel è freeware: usalo, copialo e regalalo ai tuoi amici.</translation>
    </message>
    <message>
        <source>Feedback and suggestions are welcome at qel@example.org; news on https://example.org/qel.</source>
        <translation>Commenti e suggerimenti sono benvenuti a qel@example.org; novità su https://example.org/qel.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The File Does NOT Exist!</source>
        <translation>Il file NON esiste!</translation>
    </message>
    <message>
        <source>Qel v%1 by Brenhold - NotePad Statistics</source>
        <translation>Qel v%1 by Brenhold - Statistiche del NotePad</translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>%1 Kbytes  (%2 bytes)</source>
        <translation>%1 KB  (%2 byte)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributi:</translation>
    </message>
    <message>
        <source>ALL [%1]</source>
        <translation>TUTTI [%1]</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Foglio:</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caratteri:</translation>
    </message>
    <message>
        <source>Strokes:</source>
        <translation>Battute:</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Qel - PassWord Required for the NotePad </source>
        <translation>Qel - Password richiesta per il NotePad </translation>
    </message>
    <message>
        <source>%1 - Qel v%2 by Brenhold</source>
        <translation>%1 - Qel v%2 by Brenhold</translation>
    </message>
    <message>
        <source>The Text of the Sheet %1 of the NotePad %2 Is Longer Than 65,534 Characters: the Next Save Keeps Only the First 65,534 Characters of Each.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Il testo del foglio %1 del NotePad %2 è più lungo di 65.534 caratteri: il prossimo salvataggio ne terrà solo i primi 65.534.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The Texts of the Sheets %1 of the NotePad %2 Are Longer Than 65,534 Characters: the Next Save Keeps Only the First 65,534 Characters of Each.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>I testi dei fogli %1 del NotePad %2 sono più lunghi di 65.534 caratteri: il prossimo salvataggio terrà solo i primi 65.534 caratteri di ciascuno.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The Whole File Is Kept in %1.</source>
        <translation>Il file intero è conservato in %1.</translation>
    </message>
    <message>
        <source>A Copy of the Whole File Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Until One Is Kept, the NotePad Is Not Saved: Free Some Space on the Disk, or Shorten the Sheet to 65,534 Characters.</source>
        <translation>NON si può salvare una copia del file intero:<byte value="xd"/>
<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Finché non ce n&apos;è una, il NotePad non viene salvato: libera un po&apos; di spazio sul disco, oppure accorcia il foglio a 65.534 caratteri.</translation>
    </message>
    <message>
        <source>Loading NotePad %1...</source>
        <translation>Caricamento del NotePad %1...</translation>
    </message>
    <message>
        <source>Qel Can NOT Read the Current NotePad (%1):<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
The File Is Left As It Is and Qel Ends.</source>
        <translation>Qel NON può leggere il NotePad corrente (%1):<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Il file resta com&apos;è e Qel termina.</translation>
    </message>
    <message>
        <source>The PassWord Is INCORRECT Or The Current NotePad (%1) Is CORRUPTED.</source>
        <translation>La password è SBAGLIATA oppure il NotePad corrente (%1) è DANNEGGIATO.</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Is CORRUPTED. Do You Want to DELETE It?</source>
        <translation>Il NotePad corrente (%1) è DANNEGGIATO. Vuoi ELIMINARLO?</translation>
    </message>
    <message>
        <source>Do You REALLY Want to Delete the Current NotePad?</source>
        <translation>Vuoi DAVVERO eliminare il NotePad corrente?</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Deleted or Moved Away by Another Program after Qel Read or Saved It.<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Writes It Again with the NotePad of Qel.<byte value="xd"/>
&lt;No&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Write It Again?</source>
        <translation>Il NotePad corrente (%1) è stato eliminato o spostato da un altro programma dopo che Qel lo ha letto o salvato.<byte value="xd"/>
<byte value="xd"/>
&lt;Sì&gt; lo riscrive con il NotePad di Qel.<byte value="xd"/>
&lt;No&gt; non salva ora.<byte value="xd"/>
<byte value="xd"/>
Vuoi riscriverlo?</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Changed on the Disk by Another Program after Qel Read or Saved It.<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Overwrites It with the NotePad of Qel (the File on the Disk Goes into the Backups).<byte value="xd"/>
&lt;No&gt; Loads the File from the Disk instead, Dropping the Changes Made in Qel.<byte value="xd"/>
&lt;Cancel&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Overwrite the File on the Disk?</source>
        <translation>Il NotePad corrente (%1) è stato modificato sul disco da un altro programma dopo che Qel lo ha letto o salvato.<byte value="xd"/>
<byte value="xd"/>
&lt;Sì&gt; lo sovrascrive con il NotePad di Qel (il file sul disco va nei backup).<byte value="xd"/>
&lt;No&gt; carica invece il file dal disco, scartando le modifiche fatte in Qel.<byte value="xd"/>
&lt;Annulla&gt; non salva ora.<byte value="xd"/>
<byte value="xd"/>
Vuoi sovrascrivere il file sul disco?</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Changed on the Disk by Another Program after Qel Read or Saved It.<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Overwrites It with the NotePad of Qel (the File on the Disk Is Kept beside It).<byte value="xd"/>
&lt;No&gt; Loads the File from the Disk instead, Dropping the Changes Made in Qel.<byte value="xd"/>
&lt;Cancel&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Overwrite the File on the Disk?</source>
        <translation>Il NotePad corrente (%1) è stato modificato sul disco da un altro programma dopo che Qel lo ha letto o salvato.<byte value="xd"/>
<byte value="xd"/>
&lt;Sì&gt; lo sovrascrive con il NotePad di Qel (il file sul disco viene conservato accanto).<byte value="xd"/>
&lt;No&gt; carica invece il file dal disco, scartando le modifiche fatte in Qel.<byte value="xd"/>
&lt;Annulla&gt; non salva ora.<byte value="xd"/>
<byte value="xd"/>
Vuoi sovrascrivere il file sul disco?</translation>
    </message>
    <message>
        <source>The File on the Disk (%1) Can NOT Be Kept:<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Is Not Saved.</source>
        <translation>Il file sul disco (%1) NON si può conservare:<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Il NotePad di Qel non viene salvato.</translation>
    </message>
    <message>
        <source>Qel Can NOT Read the Current NotePad (%1):<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Is Not Saved.</source>
        <translation>Qel NON può leggere il NotePad corrente (%1):<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Il NotePad di Qel non viene salvato.</translation>
    </message>
    <message>
        <source>The Current NotePad on the Disk (%1) Can NOT Be Loaded: It Is CORRUPTED Or Its PassWord Was Not Given.<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Is Not Saved.</source>
        <translation>Il NotePad corrente sul disco (%1) NON si può caricare: è DANNEGGIATO oppure non è stata data la sua password.<byte value="xd"/>
<byte value="xd"/>
Il NotePad di Qel non viene salvato.</translation>
    </message>
    <message>
        <source>Saving Current NotePad...</source>
        <translation>Salvataggio del NotePad corrente...</translation>
    </message>
    <message>
        <source>It Is a Link to a File outside the Directory %1</source>
        <translation>È un collegamento a un file fuori dalla cartella %1</translation>
    </message>
    <message>
        <source>It Is Not a Regular File</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation>Il NotePad corrente (%1) NON si può salvare:<byte value="xd"/>
<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The NotePad Is Read-Only (%1).<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Replaces It with the NotePad of Qel; It Stays Read-Only.<byte value="xd"/>
&lt;No&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Replace It?</source>
        <translation>Il NotePad è in sola lettura (%1).<byte value="xd"/>
<byte value="xd"/>
&lt;Sì&gt; lo sostituisce con il NotePad di Qel; resta in sola lettura.<byte value="xd"/>
&lt;No&gt; non salva ora.<byte value="xd"/>
<byte value="xd"/>
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The File on the Disk No Longer Holds the Whole Text</source>
        <translation>Il file sul disco non contiene più il testo intero</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Is Not Saved: the Text of the Sheet %2 Is Longer Than 65,534 Characters, and a Copy of the Whole File Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%3.<byte value="xd"/>
<byte value="xd"/>
The Text Stays in Qel. Free Some Space on the Disk, or Shorten the Sheet to 65,534 Characters, and Save Again.</source>
        <translation>Il NotePad corrente (%1) non è stato salvato: il testo del foglio %2 è più lungo di 65.534 caratteri e NON si può salvare una copia del file intero:<byte value="xd"/>
<byte value="xd"/>
%3.<byte value="xd"/>
<byte value="xd"/>
Il testo resta in Qel. Libera un po&apos; di spazio sul disco, oppure accorcia il foglio a 65.534 caratteri, e salva di nuovo.</translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Is Not Saved: the Texts of the Sheets %2 Are Longer Than 65,534 Characters, and a Copy of the Whole File Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%3.<byte value="xd"/>
<byte value="xd"/>
The Text Stays in Qel. Free Some Space on the Disk, or Shorten the Sheet to 65,534 Characters, and Save Again.</source>
        <translation>Il NotePad corrente (%1) non è stato salvato: i testi dei fogli %2 sono più lunghi di 65.534 caratteri e NON si può salvare una copia del file intero:<byte value="xd"/>
<byte value="xd"/>
%3.<byte value="xd"/>
<byte value="xd"/>
Il testo resta in Qel. Libera un po&apos; di spazio sul disco, oppure accorcia i fogli a 65.534 caratteri, e salva di nuovo.</translation>
    </message>
    <message>
        <source>The Whole File Is Kept in %1: the Save Keeps Only the First 65,534 Characters of Each Sheet.</source>
        <translation>Il file intero è conservato in %1: il salvataggio tiene solo i primi 65.534 caratteri di ogni foglio.</translation>
    </message>
    <message>
        <source>The Backup File of the Current NotePad (%1) Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation>Il file di backup del NotePad corrente (%1) NON si può salvare:<byte value="xd"/>
<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>Summation</name>
    <message>
        <source>You Can NOT Select More Than One Line.</source>
        <translation>NON puoi selezionare più di una riga.</translation>
    </message>
    <message>
        <source>In the Selected Columns There Are NO Valid Numbers!</source>
        <translation>Nelle colonne selezionate NON ci sono numeri validi!</translation>
    </message>
    <message>
        <source>Numbers Found in the Selected Columns.</source>
        <translation>numeri trovati nelle colonne selezionate.</translation>
    </message>
    <message>
        <source>Numbers Found in the Selected Column.</source>
        <translation>numeri trovati nella colonna selezionata.</translation>
    </message>
    <message>
        <source>Number Found in the Selected Columns.</source>
        <translation>numero trovato nelle colonne selezionate.</translation>
    </message>
    <message>
        <source>Number Found in the Selected Column.</source>
        <translation>numero trovato nella colonna selezionata.</translation>
    </message>
    <message>
        <source>Qel - Summation Results</source>
        <translation>Qel - Risultati della somma</translation>
    </message>
</context>
<context>
    <name>TabCommands</name>
    <message>
        <source>Qel - Rename the %1 Tab</source>
        <translation>Qel - Rinomina la %1 scheda</translation>
    </message>
    <message>
        <source>Qel - Remove the Selected Tab</source>
        <translation>Qel - Rimuovi la scheda selezionata</translation>
    </message>
    <message>
        <source>Do You Want to Continue?</source>
        <translation>Vuoi continuare?</translation>
    </message>
</context>
<context>
    <name>TextToolCommands</name>
    <message>
        <source>Insert the Number of Strokes per Line (3 &lt;= 1024):</source>
        <translation>Inserisci il numero di battute per riga (3 &lt;= 1024):</translation>
    </message>
    <message>
        <source>Qel - Justify the Selected Text</source>
        <translation>Qel - Giustifica il testo selezionato</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Quit &quot;%1&quot;?</source>
        <translation>Uscire da &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Saving Current NotePad...</source>
        <translation>Salvataggio del NotePad corrente...</translation>
    </message>
    <message>
        <source> Hide Qel into the System Tray </source>
        <translation> Nascondi Qel nell&apos;area di notifica </translation>
    </message>
    <message>
        <source> Minimize Qel (No System Tray Available) </source>
        <translation> Riduci a icona Qel (nessuna area di notifica disponibile) </translation>
    </message>
    <message>
        <source>Do You Want to Quit &quot;%1&quot; Anyway?</source>
        <translation>Vuoi uscire comunque da &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>qel::EditorBox</name>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Last %1 Character of the Inserted Text Was Left Out.</source>
        <translation>Un foglio può contenere al massimo 65534 caratteri: %1 carattere finale del testo inserito è stato tralasciato.</translation>
    </message>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Last %1 Characters of the Inserted Text Were Left Out.</source>
        <translation>Un foglio può contenere al massimo 65534 caratteri: gli ultimi %1 caratteri del testo inserito sono stati tralasciati.</translation>
    </message>
</context>
<context>
    <name>qel::HelpViewer</name>
    <message>
        <source>Choose a topic in the list to read it. Type a word in the search line to list only the topics that contain it; Enter shows the first of them.
The window stays open beside Qel; close it when you no longer need it.</source>
        <translation>Scegli un argomento nell&apos;elenco per leggerlo. Scrivi una parola nella riga di ricerca per elencare solo gli argomenti che la contengono; Invio mostra il primo.
La finestra resta aperta accanto a Qel; chiudila quando non ti serve più.</translation>
    </message>
    <message>
        <source>Qel Help</source>
        <translation>Guida di Qel</translation>
    </message>
    <message>
        <source>Search for a word</source>
        <translation>Cerca una parola</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topics.</source>
        <translation>Il file della guida &quot;%1&quot; non contiene argomenti.</translation>
    </message>
</context>
<context>
    <name>qel::LiveReload</name>
    <message>
        <source> - Changed on the Disk: Not Readable Yet</source>
        <translation> - Modificato sul disco: non ancora leggibile</translation>
    </message>
    <message numerus="yes">
        <source>... and %n More</source>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Changed on the Disk by Another Program, and Qel Has Changed the Same Parts Differently:</source>
        <translation>Il NotePad corrente (%1) è stato modificato sul disco da un altro programma, e Qel ha modificato le stesse parti in modo diverso:</translation>
    </message>
    <message>
        <source>&lt;Yes&gt; Keeps Mine (the Parts as They Are in Qel).<byte value="xd"/>
&lt;No&gt; Takes Theirs (the Parts as They Are on the Disk).<byte value="xd"/>
&lt;Cancel&gt; Keeps Both (the Other Version of a Sheet Goes into a Sheet of Its Own).<byte value="xd"/>
<byte value="xd"/>
Everything Else Is Merged, and the File on the Disk Is Kept as a Merged Copy.</source>
        <translation>&lt;Sì&gt; tiene le mie (le parti come sono in Qel).<byte value="xd"/>
&lt;No&gt; prende le loro (le parti come sono sul disco).<byte value="xd"/>
&lt;Annulla&gt; le tiene entrambe (l&apos;altra versione di un foglio va in un foglio a sé).<byte value="xd"/>
<byte value="xd"/>
Tutto il resto viene unito, e il file sul disco viene conservato come copia unita.</translation>
    </message>
    <message>
        <source>The Change on the Disk of the Current NotePad (%1) Can NOT Be Merged: a Copy of the File Can NOT Be Kept:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Stays As It Is.</source>
        <translation>La modifica sul disco del NotePad corrente (%1) NON si può unire: NON si può conservare una copia del file:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Il NotePad di Qel resta com&apos;è.</translation>
    </message>
    <message>
        <source> - Merged at %1</source>
        <translation> - Unito alle %1</translation>
    </message>
    <message>
        <source> - Reloaded at %1</source>
        <translation> - Ricaricato alle %1</translation>
    </message>
</context>
<context>
    <name>qel::QtNotices</name>
    <message>
        <source>Show the Alarm</source>
        <translation>Mostra l&apos;allarme</translation>
    </message>
</context>
<context>
    <name>qel::RemoteControl</name>
    <message>
        <source>The NotePad Is Protected by a Password: %1</source>
        <translation>Il NotePad è protetto da una password: %1</translation>
    </message>
    <message>
        <source>Qel Is Busy: Finish What Its Open Window Asks First.</source>
        <translation>Qel è occupato: prima completa quello che chiede la sua finestra aperta.</translation>
    </message>
    <message>
        <source>There Is No Sheet %1: the NotePad Has %2 Sheets.</source>
        <translation>Il foglio %1 non c&apos;è: il NotePad ha %2 fogli.</translation>
    </message>
    <message>
        <source>There Is No Sheet Captioned &quot;%1&quot;.</source>
        <translation>Non c&apos;è nessun foglio con il titolo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Text Is %1 Character Too Long for Sheet %2.</source>
        <translation>Un foglio può contenere al massimo 65534 caratteri: il testo è troppo lungo di %1 carattere per il foglio %2.</translation>
    </message>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Text Is %1 Characters Too Long for Sheet %2.</source>
        <translation>Un foglio può contenere al massimo 65534 caratteri: il testo è troppo lungo di %1 caratteri per il foglio %2.</translation>
    </message>
    <message>
        <source>The Date and Time Must Read &quot;YYYY-MM-DD HH:MM&quot;, not &quot;%1&quot;.</source>
        <translation>La data e l&apos;ora devono avere la forma &quot;AAAA-MM-GG HH:MM&quot;, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Qel Starts a Program Only When You Allow It: Set This Alarm in the Alarm/Scheduler Window to Start &quot;%1&quot;.</source>
        <translation>Qel avvia un programma solo se lo consenti: imposta questo allarme nella finestra di allarmi e pianificazione per avviare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Qel Did NOT Quit.</source>
        <translation>Qel NON è uscito.</translation>
    </message>
</context>
<context>
    <name>qel::Ringing</name>
    <message>
        <source>Qel Alarm! - Repeat %1</source>
        <translation>Allarme di Qel! - Ripeti %1</translation>
    </message>
    <message>
        <source>The Alarm/Scheduler Can NOT Start the File:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>L&apos;allarme NON può avviare il file:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>qel::SingleInstance</name>
    <message>
        <source>It Is Not a Directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>It Belongs to Another User</source>
        <translation>Appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Other Users May Write into It</source>
        <translation>Altri utenti possono scriverci</translation>
    </message>
    <message>
        <source>Qel Is Already Running on the NotePads of the Directory %1, but It Does Not Answer.<byte value="xd"/>
<byte value="xd"/>
This Start of Qel Ends, so that the Two Do Not Save over Each Other.<byte value="xd"/>
<byte value="xd"/>
(The Lock File Is %2.)</source>
        <translation>Qel è già in esecuzione sui NotePad della cartella %1, ma non risponde.<byte value="xd"/>
<byte value="xd"/>
Questo avvio di Qel termina, perché i due non salvino l&apos;uno sopra l&apos;altro.<byte value="xd"/>
<byte value="xd"/>
(Il file di blocco è %2.)</translation>
    </message>
    <message>
        <source>The Program That Answers for the NotePads of the Directory %1 Belongs to Another User: Qel Told It Nothing.<byte value="xd"/>
<byte value="xd"/>
This Start of Qel Ends.</source>
        <translation>Il programma che risponde per i NotePad della cartella %1 appartiene a un altro utente: Qel non gli ha detto nulla.<byte value="xd"/>
<byte value="xd"/>
Questo avvio di Qel termina.</translation>
    </message>
    <message>
        <source>The NotePads of the Directory %1 Are Locked by the File %2, but Qel Can NOT Tell Whether the Program That Locked Them Still Runs (It Can NOT Read the File, or It Was Left by Another Computer), and No Qel Answers on This One.</source>
        <translation>I NotePad della cartella %1 sono bloccati dal file %2, ma Qel NON può sapere se il programma che li ha bloccati è ancora in esecuzione (non riesce a leggere il file, oppure l&apos;ha lasciato un altro computer), e su questo computer nessun Qel risponde.</translation>
    </message>
    <message>
        <source>Take the Lock Over and Go on? Answer &lt;Yes&gt; Only if No Other Qel Uses These NotePads.</source>
        <translation>Prendere il blocco e continuare? Rispondi &lt;Sì&gt; solo se nessun altro Qel usa questi NotePad.</translation>
    </message>
    <message>
        <source>Its Path Is Too Long for a Socket</source>
        <translation>Il suo percorso è troppo lungo per un socket</translation>
    </message>
    <message>
        <source>Qel Can NOT Find a Directory of This User&apos;s Own for the Lock and the Socket of Its NotePads:</source>
        <translation>Qel NON trova una cartella propria di questo utente per il blocco e il socket dei suoi NotePad:</translation>
    </message>
    <message>
        <source>Set XDG_RUNTIME_DIR to Such a Directory. This Start of Qel Ends.</source>
        <translation>Imposta XDG_RUNTIME_DIR su una cartella così. Questo avvio di Qel termina.</translation>
    </message>
    <message>
        <source>Qel Can NOT Write the Lock File %1.<byte value="xd"/>
<byte value="xd"/>
This Start of Qel Ends.</source>
        <translation>Qel NON può scrivere il file di blocco %1.<byte value="xd"/>
<byte value="xd"/>
Questo avvio di Qel termina.</translation>
    </message>
    <message>
        <source>Qel Can NOT Carry out the Command Line of a Later Start:<byte value="xd"/>
<byte value="xd"/>
It Is Not Valid UTF-8 Text, So Its NotePad Name Can NOT Be Read.</source>
        <translation>Qel NON può eseguire la riga di comando di un avvio successivo:<byte value="xd"/>
<byte value="xd"/>
Non è testo UTF-8 valido, quindi il nome del suo NotePad NON si può leggere.</translation>
    </message>
</context>
<context>
    <name>qel::frmAlarm</name>
    <message>
        <source>Qel - Alarm/Scheduler Settings - Browse</source>
        <translation>Qel - Impostazioni di allarmi e pianificazione - Sfoglia</translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - Font</source>
        <translation>Qel - Impostazioni di allarmi e pianificazione - Carattere</translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - BackColor</source>
        <translation>Qel - Impostazioni di allarmi e pianificazione - Colore di sfondo</translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - FontColor</source>
        <translation>Qel - Impostazioni di allarmi e pianificazione - Colore del testo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source> Cut (Copy &amp; Remove) the Selected Alarm(s) </source>
        <translation> Taglia (copia e rimuovi) gli allarmi selezionati </translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source> Copy the Selected Alarm(s) </source>
        <translation> Copia gli allarmi selezionati </translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source> Paste the Copied Alarm </source>
        <translation> Incolla l&apos;allarme copiato </translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source> Select All the Alarms in the List </source>
        <translation> Seleziona tutti gli allarmi dell&apos;elenco </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Ag&amp;giungi</translation>
    </message>
    <message>
        <source> Add One Alarm to the List </source>
        <translation> Aggiungi un allarme all&apos;elenco </translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source> Remove the Selected Alarm(s) from the List </source>
        <translation> Rimuovi dall&apos;elenco gli allarmi selezionati </translation>
    </message>
    <message>
        <source>E&amp;xhibit Delayed Alarms</source>
        <translation>Mostra allarmi &amp;posticipati</translation>
    </message>
    <message>
        <source> Exhibit Alarm(s) Waiting for Being Repeated </source>
        <translation> Mostra gli allarmi in attesa di essere ripetuti </translation>
    </message>
    <message>
        <source>Alarms Selected: 0/0</source>
        <translation>Allarmi selezionati: 0/0</translation>
    </message>
    <message>
        <source>Set Alarm O&amp;N.</source>
        <translation>A&amp;llarme attivo.</translation>
    </message>
    <message>
        <source>Set O&amp;FF After the Ring.</source>
        <translation>&amp;Disattiva dopo il suono.</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Contatore:</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Y.M.:</source>
        <translation>&amp;A.M.:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>Gior&amp;no:</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>O&amp;ra:</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>A&amp;vvia:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Mostr&amp;a:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>M&amp;essaggio:</translation>
    </message>
    <message>
        <source>BackColor&amp;...</source>
        <translation>Sfondo&amp;...</translation>
    </message>
    <message>
        <source>Font&amp;...</source>
        <translation>Carattere&amp;...</translation>
    </message>
    <message>
        <source>FontColor&amp;...</source>
        <translation>Colore testo&amp;...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Alarms Selected: %1/%2</source>
        <translation>Allarmi selezionati: %1/%2</translation>
    </message>
    <message>
        <source>Do You Want to Delete the Selected Alarm?</source>
        <translation>Vuoi eliminare l&apos;allarme selezionato?</translation>
    </message>
    <message>
        <source>Do You Want to Delete the Selected Alarms?</source>
        <translation>Vuoi eliminare gli allarmi selezionati?</translation>
    </message>
    <message>
        <source>Do You Want to Reset the Selected Counter?</source>
        <translation>Vuoi azzerare il contatore selezionato?</translation>
    </message>
    <message>
        <source>Do You Want to Reset the Selected Counters?</source>
        <translation>Vuoi azzerare i contatori selezionati?</translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings</source>
        <translation>Qel - Impostazioni di allarmi e pianificazione</translation>
    </message>
    <message>
        <source>Status  Year  Month     Day       Time       Show          Counter R.</source>
        <translation>Stato   Anno  Mese      Giorno    Ora        Mostra        Contat. R.</translation>
    </message>
</context>
<context>
    <name>qel::frmDelay</name>
    <message>
        <source>Repeat This Alarm Within:</source>
        <translation>Ripeti questo allarme tra:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - Repeat Alarm(s)</source>
        <translation>Qel - Impostazioni di allarmi e pianificazione - Ripeti allarmi</translation>
    </message>
    <message>
        <source>Repeat This Alarm Every:</source>
        <translation>Ripeti questo allarme ogni:</translation>
    </message>
</context>
<context>
    <name>qel::frmFiles</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>    Backup N.%1 of &quot;%2&quot;</source>
        <translation>    Backup n. %1 di &quot;%2&quot;</translation>
    </message>
    <message>
        <source> Date        Time        Backup FileName</source>
        <translation> Data        Ora         File di backup</translation>
    </message>
    <message>
        <source> NotePad Name</source>
        <translation> Nome del NotePad</translation>
    </message>
    <message>
        <source>Date        Time</source>
        <translation>Data        Ora</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source> [Sync Conflict]</source>
        <translation> [Conflitto di sincronizzazione]</translation>
    </message>
</context>
<context>
    <name>qel::frmInfo</name>
    <message>
        <source>Qel - Informations About Qel</source>
        <translation>Qel - Informazioni su Qel</translation>
    </message>
    <message>
        <source>Version %1 - For Linux</source>
        <translation>Versione %1 - per Linux</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>eMail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Good! Now You Can Paste the URL of 
  the HomePage in Your WWW Browser. </source>
        <translation> Bene! Ora puoi incollare l&apos;URL della 
  home page nel tuo browser web. </translation>
    </message>
    <message>
        <source> Click to Copy the URL of the HomePage. </source>
        <translation> Fai clic per copiare l&apos;URL della home page. </translation>
    </message>
    <message>
        <source> Good! Now You Can Paste the 
  Address in Your eMail Program. </source>
        <translation> Bene! Ora puoi incollare 
  l&apos;indirizzo nel tuo programma di posta. </translation>
    </message>
    <message>
        <source> Click to Copy the eMail Address. </source>
        <translation> Fai clic per copiare l&apos;indirizzo e-mail. </translation>
    </message>
</context>
<context>
    <name>qel::frmMessaggio</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Repeat...</source>
        <translation>&amp;Ripeti...</translation>
    </message>
    <message>
        <source>Qel Alarm!</source>
        <translation>Allarme di Qel!</translation>
    </message>
    <message>
        <source>Qel Repeated Alarm!</source>
        <translation>Allarme ripetuto di Qel!</translation>
    </message>
</context>
<context>
    <name>qel::frmOpzioni</name>
    <message>
        <source>Qel - Customize Options of the Current NotePad</source>
        <translation>Qel - Personalizza le opzioni del NotePad corrente</translation>
    </message>
    <message>
        <source>[Never]</source>
        <translation>[Mai]</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Half-Hour</source>
        <translation>Mezz&apos;ora</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>&amp;Add a Tab</source>
        <translation>A&amp;ggiungi scheda</translation>
    </message>
    <message>
        <source> Add a Tab to the List </source>
        <translation> Aggiungi una scheda all&apos;elenco </translation>
    </message>
    <message>
        <source>Remo&amp;ve Tab(s)</source>
        <translation>Ri&amp;muovi schede</translation>
    </message>
    <message>
        <source> Remove the Selected Tab(s) from the List </source>
        <translation> Rimuovi dall&apos;elenco le schede selezionate </translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <source> Rename the Selected Tab </source>
        <translation> Rinomina la scheda selezionata </translation>
    </message>
    <message>
        <source>&amp;&lt;--</source>
        <translation>&amp;&lt;--</translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Left (Up) </source>
        <translation> Sposta la scheda selezionata a sinistra (in alto) </translation>
    </message>
    <message>
        <source>--&amp;&gt;</source>
        <translation>--&amp;&gt;</translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Right (Down) </source>
        <translation> Sposta la scheda selezionata a destra (in basso) </translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source> Select All the Tabs in the List </source>
        <translation> Seleziona tutte le schede dell&apos;elenco </translation>
    </message>
    <message>
        <source>&amp;Program Settings</source>
        <translation>Impostazioni del &amp;programma</translation>
    </message>
    <message>
        <source>&amp;NotePad Properties</source>
        <translation>Propriet&amp;à del NotePad</translation>
    </message>
    <message>
        <source>ClipBoard &amp;History</source>
        <translation>&amp;Cronologia degli appunti</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Restore Default Settings</source>
        <translation>&amp;Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;Hi&amp;de Qel&quot;.</source>
        <translation>I pulsanti di chiusura delle finestre eseguono &quot;&amp;Nascondi Qel&quot;.</translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;&amp;Quit Qel&quot;.</source>
        <translation>I pulsanti di chiusura delle finestre eseguono &quot;&amp;Esci da Qel&quot;.</translation>
    </message>
    <message>
        <source>Con&amp;firm &quot;Quit Qel&quot;.</source>
        <translation>&amp;Conferma &quot;Esci da Qel&quot;.</translation>
    </message>
    <message>
        <source>Start with the Ta&amp;b N.:</source>
        <translation>Avvia con la &amp;scheda n.:</translation>
    </message>
    <message>
        <source>[The Latest Tab]</source>
        <translation>[L&apos;ultima scheda]</translation>
    </message>
    <message>
        <source>Rebuild System Tray Icon &amp;Every:</source>
        <translation>Ricrea l&apos;icona nell&apos;area di notifica &amp;ogni:</translation>
    </message>
    <message>
        <source>Number of Bac&amp;kups:</source>
        <translation>Numero di bac&amp;kup:</translation>
    </message>
    <message>
        <source>Number of Backups</source>
        <translation>Numero di backup</translation>
    </message>
    <message>
        <source>Alwa&amp;ys on Top.</source>
        <translation>Sempre in &amp;primo piano.</translation>
    </message>
    <message>
        <source>Show Availab&amp;le NotePads.</source>
        <translation>Mostra i NotePad &amp;disponibili.</translation>
    </message>
    <message>
        <source>Put Available NotePads at the Bo&amp;ttom of the Window.</source>
        <translation>Metti i NotePad disponibili in &amp;fondo alla finestra.</translation>
    </message>
    <message>
        <source>Show Button Pict&amp;ure.</source>
        <translation>Mostra le &amp;immagini dei pulsanti.</translation>
    </message>
    <message>
        <source>Show Button Te&amp;xt.</source>
        <translation>Mostra il &amp;testo dei pulsanti.</translation>
    </message>
    <message>
        <source>Put the Main ToolBar at the Bottom of the &amp;Window.</source>
        <translation>Metti la barra degli strumenti in fondo alla fi&amp;nestra.</translation>
    </message>
    <message>
        <source>Horizontal ScrollBar (Unlimited Lines, NO &amp;WordWrap).</source>
        <translation>Barra di scorrimento orizzontale (righe illimitate, NESSUN &amp;a capo automatico).</translation>
    </message>
    <message>
        <source>Bac&amp;kColor...</source>
        <translation>Colore di s&amp;fondo...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Ca&amp;rattere...</translation>
    </message>
    <message>
        <source>Fon&amp;tColor...</source>
        <translation>Colore del &amp;testo...</translation>
    </message>
    <message>
        <source>Ta&amp;bs Font...</source>
        <translation>Carattere delle sc&amp;hede...</translation>
    </message>
    <message>
        <source>&amp;Distinguish Upper and Lower Case while Sorting.</source>
        <translation>&amp;Distingui maiuscole e minuscole nell&apos;ordinamento.</translation>
    </message>
    <message>
        <source>Store in the &amp;Tab:</source>
        <translation>Registra nella &amp;scheda:</translation>
    </message>
    <message>
        <source>Separate &amp;Entries with:</source>
        <translation>Separa le &amp;voci con:</translation>
    </message>
    <message>
        <source>Max &amp;Length (in Strokes; 0 = NO Limits):</source>
        <translation>&amp;Lunghezza massima (in battute; 0 = NESSUN limite):</translation>
    </message>
    <message>
        <source>Soun&amp;d When an Entry Is Added.</source>
        <translation>Su&amp;ono quando si aggiunge una voce.</translation>
    </message>
    <message>
        <source>Clear ClipBoard History on Start&amp;up.</source>
        <translation>Svuota la cronologia degli appunti all&apos;&amp;avvio.</translation>
    </message>
    <message>
        <source>Add Ne&amp;w Entries at the Bottom of the History.</source>
        <translation>Aggiungi le nuove voci in fon&amp;do alla cronologia.</translation>
    </message>
    <message>
        <source>[Disabled]</source>
        <translation>[Disattivata]</translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - BackColor</source>
        <translation>Qel - Personalizza le opzioni del NotePad corrente - Colore di sfondo</translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - FontColor</source>
        <translation>Qel - Personalizza le opzioni del NotePad corrente - Colore del testo</translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - Font</source>
        <translation>Qel - Personalizza le opzioni del NotePad corrente - Carattere</translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - Tabs Font</source>
        <translation>Qel - Personalizza le opzioni del NotePad corrente - Carattere delle schede</translation>
    </message>
    <message>
        <source>Do You Want to Continue?</source>
        <translation>Vuoi continuare?</translation>
    </message>
    <message>
        <source>Qel - Customize Options... - Remove Tab(s)</source>
        <translation>Qel - Personalizza le opzioni... - Rimuovi schede</translation>
    </message>
    <message>
        <source>Qel - Customize Options... - Rename the %1 Tab</source>
        <translation>Qel - Personalizza le opzioni... - Rinomina la %1 scheda</translation>
    </message>
    <message>
        <source>You MUST Add at Least One Tab.</source>
        <translation>DEVI aggiungere almeno una scheda.</translation>
    </message>
    <message>
        <source>Do You Want to Restore the Default Settings of Qel?</source>
        <translation>Vuoi ripristinare le impostazioni predefinite di Qel?</translation>
    </message>
    <message>
        <source>Restoring Default Settings...</source>
        <translation>Ripristino delle impostazioni predefinite...</translation>
    </message>
    <message>
        <source>The NotePad File:</source>
        <translation>Il file del NotePad:</translation>
    </message>
    <message>
        <source>Readable by Earlier Versions (Windows-1252: Western Lan&amp;guages Only).</source>
        <translation>Leggibile dalle versioni precedenti (Windows-1252: solo lin&amp;gue occidentali).</translation>
    </message>
    <message>
        <source>Un&amp;icode (Any Character; Earlier Versions Can NOT Read It).</source>
        <translation>Un&amp;icode (qualsiasi carattere; le versioni precedenti NON lo leggono).</translation>
    </message>
</context>
<context>
    <name>qel::frmPassWord</name>
    <message>
        <source>Enter &amp;PassWord:</source>
        <translation>Inserisci la &amp;password:</translation>
    </message>
    <message>
        <source>Enter &amp;NEW PassWord (Min 5 Strokes; Max 255 Strokes):</source>
        <translation>Inserisci la &amp;NUOVA password (min 5 battute; max 255 battute):</translation>
    </message>
    <message>
        <source>&amp;Re-Enter NEW PassWord:</source>
        <translation>&amp;Ripeti la NUOVA password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Enter OLD &amp;PassWord:</source>
        <translation>Inserisci la VECCHIA &amp;password:</translation>
    </message>
    <message>
        <source>The OLD PassWord is INCORRECT!</source>
        <translation>La VECCHIA password è SBAGLIATA!</translation>
    </message>
    <message>
        <source>The NEW PassWord is INCORRECT!</source>
        <translation>La NUOVA password è SBAGLIATA!</translation>
    </message>
    <message>
        <source>Qel - Set PassWord for the Current NotePad</source>
        <translation>Qel - Imposta la password del NotePad corrente</translation>
    </message>
</context>
<context>
    <name>qel::frmPrint</name>
    <message>
        <source>Qel - Print the Contents of the Sheets</source>
        <translation>Qel - Stampa il contenuto dei fogli</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Check the Default Printer to Be Properly Configured (in the Desktop&apos;s Printer Settings) and Ready To Print.</source>
        <translation>Controlla che la stampante predefinita sia configurata bene (nelle impostazioni delle stampanti del desktop) e pronta a stampare.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Dove:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Intervallo di stampa</translation>
    </message>
    <message>
        <source>&amp;All.</source>
        <translation>&amp;Tutto.</translation>
    </message>
    <message>
        <source>C&amp;urrent Tab.</source>
        <translation>Scheda corr&amp;ente.</translation>
    </message>
    <message>
        <source>&amp;Selected Text.</source>
        <translation>Testo &amp;selezionato.</translation>
    </message>
    <message>
        <source>&amp;Tabs*:</source>
        <translation>Sc&amp;hede*:</translation>
    </message>
    <message>
        <source>Cont&amp;inuous.</source>
        <translation>&amp;Continuo.</translation>
    </message>
    <message>
        <source>&amp;1 Page/Tab.</source>
        <translation>&amp;1 pagina/scheda.</translation>
    </message>
    <message>
        <source>*: Type Tab Number or Its Caption or</source>
        <translation>*: scrivi il numero della scheda o il suo titolo</translation>
    </message>
    <message>
        <source>a Numerical Interval, Divided by a</source>
        <translation>o un intervallo di numeri, separati da una</translation>
    </message>
    <message>
        <source>Comma (e.g.: Memo, 4-7, 1, 9).</source>
        <translation>virgola (per es.: Memo, 4-7, 1, 9).</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>&amp;Portrait.</source>
        <translation>&amp;Verticale.</translation>
    </message>
    <message>
        <source>&amp;Landscape.</source>
        <translation>O&amp;rizzontale.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>&amp;Number of Copies:</source>
        <translation>&amp;Numero di copie:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>qel::frmQel</name>
    <message>
        <source>Sheets</source>
        <translation>Fogli</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>Foglio successivo</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>Foglio precedente</translation>
    </message>
    <message>
        <source> Next Sheet: Ctrl+Tab or Ctrl+PgDn. Previous Sheet: Ctrl+Shift+Tab or Ctrl+PgUp. </source>
        <translation> Foglio successivo: Ctrl+Tab o Ctrl+Pag giù. Foglio precedente: Ctrl+Maiusc+Tab o Ctrl+Pag su. </translation>
    </message>
    <message>
        <source>There Are NO Changes from the Last (Auto)Saving.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Save the NotePad Anyway?</source>
        <translation>NON ci sono modifiche dall&apos;ultimo salvataggio (automatico).<byte value="xd"/>
<byte value="xd"/>
Vuoi salvare comunque il NotePad?</translation>
    </message>
    <message>
        <source>There Are %1 NotePads in the Current Directory (%2).<byte value="xd"/>
<byte value="xd"/>
Qel Will Show in the ToolBar Only the First 8 of Them.</source>
        <translation>Nella cartella corrente (%2) ci sono %1 NotePad.<byte value="xd"/>
<byte value="xd"/>
Qel ne mostrerà nella barra degli strumenti solo i primi 8.</translation>
    </message>
    <message>
        <source> &amp;File </source>
        <translation> &amp;File </translation>
    </message>
    <message>
        <source>&amp;NotePads Management</source>
        <translation>Gestione dei &amp;NotePad</translation>
    </message>
    <message>
        <source>&amp;9) Open a NotePad NOT Listed Above...</source>
        <translation>&amp;9) Apri un NotePad NON elencato qui sopra...</translation>
    </message>
    <message>
        <source>Create a &amp;New NotePad...</source>
        <translation>Crea un &amp;nuovo NotePad...</translation>
    </message>
    <message>
        <source>Sav&amp;e Current NotePad As...</source>
        <translation>Sa&amp;lva il NotePad corrente con nome...</translation>
    </message>
    <message>
        <source>Restore a Bac&amp;kup File...</source>
        <translation>Ripristina un file di bac&amp;kup...</translation>
    </message>
    <message>
        <source>&amp;Delete a NotePad...</source>
        <translation>&amp;Elimina un NotePad...</translation>
    </message>
    <message>
        <source>Set &amp;PassWord for the Current NotePad...</source>
        <translation>Imposta la &amp;password del NotePad corrente...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Save Changes NOW</source>
        <translation>&amp;Salva le modifiche ORA</translation>
    </message>
    <message>
        <source>Show Current NotePad Stat&amp;istics...</source>
        <translation>Mostra le stat&amp;istiche del NotePad corrente...</translation>
    </message>
    <message>
        <source>&amp;Print the Contents of the Sheets...</source>
        <translation>Stam&amp;pa il contenuto dei fogli...</translation>
    </message>
    <message>
        <source>Alwa&amp;ys on Top</source>
        <translation>Sempre in primo pian&amp;o</translation>
    </message>
    <message>
        <source>&amp;Hide Qel into the System Tray</source>
        <translation>Nascon&amp;di Qel nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Quit &quot;Qel by Brenhold&quot;</source>
        <translation>&amp;Esci da &quot;Qel by Brenhold&quot;</translation>
    </message>
    <message>
        <source> &amp;Edit </source>
        <translation> &amp;Modifica </translation>
    </message>
    <message>
        <source>&amp;Undo the Last Action</source>
        <translation>Annulla l&apos;ultima a&amp;zione</translation>
    </message>
    <message>
        <source>Cut the Selected Te&amp;xt</source>
        <translation>&amp;Taglia il testo selezionato</translation>
    </message>
    <message>
        <source>&amp;Copy the Selected Text</source>
        <translation>&amp;Copia il testo selezionato</translation>
    </message>
    <message>
        <source>&amp;Paste the Copied Text</source>
        <translation>&amp;Incolla il testo copiato</translation>
    </message>
    <message>
        <source>&amp;Delete the Selected Text</source>
        <translation>&amp;Elimina il testo selezionato</translation>
    </message>
    <message>
        <source>Se&amp;lect All the Text of the Current Sheet</source>
        <translation>Se&amp;leziona tutto il testo del foglio corrente</translation>
    </message>
    <message>
        <source>S&amp;ort Selected Lines by Alphabetical Order</source>
        <translation>&amp;Ordina le righe selezionate in ordine alfabetico</translation>
    </message>
    <message>
        <source>So&amp;rt Selected Lines by Reverse Alphabetical Order</source>
        <translation>O&amp;rdina le righe selezionate in ordine alfabetico inverso</translation>
    </message>
    <message>
        <source>&amp;Justify the Selected Text...</source>
        <translation>&amp;Giustifica il testo selezionato...</translation>
    </message>
    <message>
        <source>S&amp;witch Case of the Selected Text</source>
        <translation>In&amp;verti maiuscole e minuscole del testo selezionato</translation>
    </message>
    <message>
        <source>&amp;Find &amp;&amp; Replace a Text in the Sheets...</source>
        <translation>Trova e &amp;sostituisci un testo nei fogli...</translation>
    </message>
    <message>
        <source>Find &amp;Next Occurrence</source>
        <translation>Trova l&apos;occorrenza s&amp;uccessiva</translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <translation> &amp;Strumenti </translation>
    </message>
    <message>
        <source>Customize Optio&amp;ns of the Current NotePad...</source>
        <translation>Personalizza le &amp;opzioni del NotePad corrente...</translation>
    </message>
    <message>
        <source>Shift the Selected Ta&amp;b to the Left</source>
        <translation>Sposta la scheda selezionata a &amp;sinistra</translation>
    </message>
    <message>
        <source>Shift the Selected Tab to the Ri&amp;ght</source>
        <translation>Sposta la scheda selezionata a &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Alarm/Scheduler Settings...</source>
        <translation>Impostazioni di &amp;allarmi e pianificazione...</translation>
    </message>
    <message>
        <source>Insert Current &amp;Date</source>
        <translation>Inserisci la da&amp;ta di oggi</translation>
    </message>
    <message>
        <source>Insert Current Date (&amp;Upset)</source>
        <translation>Inserisci la data di oggi (ro&amp;vesciata)</translation>
    </message>
    <message>
        <source>Insert Current &amp;Time</source>
        <translation>Inserisci l&apos;o&amp;ra attuale</translation>
    </message>
    <message>
        <source>Su&amp;m Up the Numbers in the Selected Columns</source>
        <translation>So&amp;mma i numeri delle colonne selezionate</translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <translation> &amp;Guida </translation>
    </message>
    <message>
        <source>&amp;Qel Help Topics...</source>
        <translation>Argomenti della guida di &amp;Qel...</translation>
    </message>
    <message>
        <source>&amp;Search for Help on...</source>
        <translation>&amp;Cerca nella guida...</translation>
    </message>
    <message>
        <source>&amp;Using Qel Help...</source>
        <translation>Come &amp;usare la guida di Qel...</translation>
    </message>
    <message>
        <source>&amp;What&apos;s New...</source>
        <translation>&amp;Novità...</translation>
    </message>
    <message>
        <source>&amp;Informations About Qel...</source>
        <translation>&amp;Informazioni su Qel...</translation>
    </message>
    <message>
        <source>&amp;ToolBars Properties</source>
        <translation>Proprietà delle &amp;barre degli strumenti</translation>
    </message>
    <message>
        <source>Show Button Pict&amp;ure</source>
        <translation>Mostra le &amp;immagini dei pulsanti</translation>
    </message>
    <message>
        <source>Show Button Te&amp;xt</source>
        <translation>Mostra il &amp;testo dei pulsanti</translation>
    </message>
    <message>
        <source>Put the Main ToolBar at the Bottom of the &amp;Window</source>
        <translation>Metti la barra degli strumenti in fondo alla fi&amp;nestra</translation>
    </message>
    <message>
        <source>&amp;Show Available NotePads</source>
        <translation>Mostra i NotePad &amp;disponibili</translation>
    </message>
    <message>
        <source>Put Ava&amp;ilable NotePads at the Bottom of the Window</source>
        <translation>Metti i NotePad disponibili in &amp;fondo alla finestra</translation>
    </message>
    <message>
        <source> PopUp </source>
        <translation> Menu contestuale </translation>
    </message>
    <message>
        <source>&amp;Add a Tab</source>
        <translation>A&amp;ggiungi una scheda</translation>
    </message>
    <message>
        <source>Remo&amp;ve the Selected Tab</source>
        <translation>Ri&amp;muovi la scheda selezionata</translation>
    </message>
    <message>
        <source>Rena&amp;me the Selected Tab...</source>
        <translation>Ri&amp;nomina la scheda selezionata...</translation>
    </message>
    <message>
        <source>Shift the Selected Tab to the &amp;Left</source>
        <translation>Sposta la scheda selezionata a &amp;sinistra</translation>
    </message>
    <message>
        <source>Shift the Selected Tab to the &amp;Right</source>
        <translation>Sposta la scheda selezionata a &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Program Settings</source>
        <translation>Impostazioni del &amp;programma</translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;Hi&amp;de Qel&quot;</source>
        <translation>I pulsanti di chiusura delle finestre eseguono &quot;&amp;Nascondi Qel&quot;</translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;&amp;Quit Qel&quot;</source>
        <translation>I pulsanti di chiusura delle finestre eseguono &quot;&amp;Esci da Qel&quot;</translation>
    </message>
    <message>
        <source>Con&amp;firm &quot;Quit Qel&quot;</source>
        <translation>&amp;Conferma &quot;Esci da Qel&quot;</translation>
    </message>
    <message>
        <source>Start Qel with the Selected Ta&amp;b</source>
        <translation>Avvia Qel con la scheda se&amp;lezionata</translation>
    </message>
    <message>
        <source>Alwa&amp;ys On Top</source>
        <translation>Sempre in primo pian&amp;o</translation>
    </message>
    <message>
        <source>&amp;NotePad Properties</source>
        <translation>Pr&amp;oprietà del NotePad</translation>
    </message>
    <message>
        <source>Horizontal ScrollBar (Unlimited Lines, NO &amp;WordWrap)</source>
        <translation>Barra di scorrimento orizzontale (righe illimitate, NESSUN &amp;a capo automatico)</translation>
    </message>
    <message>
        <source>&amp;Distinguish Upper and Lower Case while Sorting</source>
        <translation>&amp;Distingui maiuscole e minuscole nell&apos;ordinamento</translation>
    </message>
    <message>
        <source>ClipBoard &amp;History</source>
        <translation>&amp;Cronologia degli appunti</translation>
    </message>
    <message>
        <source>Store ClipBoard History in the Selected &amp;Tab</source>
        <translation>Registra la cronologia degli appunti nella &amp;scheda selezionata</translation>
    </message>
    <message>
        <source>Set &amp;Entries Separator...</source>
        <translation>Imposta il separatore delle &amp;voci...</translation>
    </message>
    <message>
        <source>Soun&amp;d When an Entry Is Added</source>
        <translation>Su&amp;ono quando si aggiunge una voce</translation>
    </message>
    <message>
        <source>Clear ClipBoard History on Start&amp;up</source>
        <translation>Svuota la cronologia degli appunti all&apos;&amp;avvio</translation>
    </message>
    <message>
        <source>Add Ne&amp;w Entries at the Bottom of the History</source>
        <translation>Aggiungi le nuove voci in fon&amp;do alla cronologia</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <source> Sort Selected Lines by Alphabetical Order </source>
        <translation> Ordina le righe selezionate in ordine alfabetico </translation>
    </message>
    <message>
        <source>t&amp;roS</source>
        <translation>a&amp;nidrO</translation>
    </message>
    <message>
        <source> Sort Selected Lines by Reverse Alphabetical Order </source>
        <translation> Ordina le righe selezionate in ordine alfabetico inverso </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source> Find &amp; Replace a Text in the Sheets </source>
        <translation> Trova e sostituisci un testo nei fogli </translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source> Customize Options of the Current NotePad </source>
        <translation> Personalizza le opzioni del NotePad corrente </translation>
    </message>
    <message>
        <source>&amp;&lt;--</source>
        <translation>&amp;&lt;--</translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Left </source>
        <translation> Sposta la scheda selezionata a sinistra </translation>
    </message>
    <message>
        <source>--&amp;&gt;</source>
        <translation>--&amp;&gt;</translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Right </source>
        <translation> Sposta la scheda selezionata a destra </translation>
    </message>
    <message>
        <source>&amp;Alarm...</source>
        <translation>&amp;Allarme...</translation>
    </message>
    <message>
        <source> Alarm/Scheduler Settings </source>
        <translation> Impostazioni di allarmi e pianificazione </translation>
    </message>
    <message>
        <source>Help&amp;...</source>
        <translation>&amp;Guida...</translation>
    </message>
    <message>
        <source> Qel Help Topics </source>
        <translation> Argomenti della guida di Qel </translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Nascondi</translation>
    </message>
    <message>
        <source> Hide Qel into the System Tray </source>
        <translation> Nascondi Qel nell&apos;area di notifica </translation>
    </message>
    <message>
        <source>&amp;Quit...</source>
        <translation>&amp;Esci...</translation>
    </message>
    <message>
        <source> Quit &quot;Qel by Brenhold&quot; </source>
        <translation> Esci da &quot;Qel by Brenhold&quot; </translation>
    </message>
    <message>
        <source>This Desktop Decides Itself Which Windows Stay on Top: It Ignores &quot;Always on Top&quot;.</source>
        <translation>Questo desktop decide da sé quali finestre restano in primo piano: ignora &quot;Sempre in primo piano&quot;.</translation>
    </message>
    <message>
        <source>Set System Tray Icon R&amp;ebuinding (%1&apos;)...</source>
        <translation>Imposta la &amp;ricreazione dell&apos;icona nell&apos;area di notifica (%1&apos;)...</translation>
    </message>
    <message>
        <source>Set Number of Bac&amp;kups (%1)...</source>
        <translation>Imposta il numero di bac&amp;kup (%1)...</translation>
    </message>
    <message>
        <source>Set Bac&amp;k Color (%1)...</source>
        <translation>Imposta il colore di s&amp;fondo (%1)...</translation>
    </message>
    <message>
        <source>Set &amp;Font (%1)...</source>
        <translation>Imposta il &amp;carattere (%1)...</translation>
    </message>
    <message>
        <source>Set Fon&amp;t Color (%1)...</source>
        <translation>Imposta il colore del &amp;testo (%1)...</translation>
    </message>
    <message>
        <source>Set Ta&amp;bs Font (%1)...</source>
        <translation>Imposta il carattere delle sc&amp;hede (%1)...</translation>
    </message>
    <message>
        <source>Set Ma&amp;x Length (%1)...</source>
        <translation>Imposta la &amp;lunghezza massima (%1)...</translation>
    </message>
</context>
<context>
    <name>qel::frmSomma</name>
    <message>
        <source>Qel - Summation Results</source>
        <translation>Qel - Risultati della somma</translation>
    </message>
    <message>
        <source>Numbers Found.</source>
        <translation>numeri trovati.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Variance:</source>
        <translation>Varianza:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>qel::frmStat</name>
    <message>
        <source>Qel - Show Current NotePad Statistics</source>
        <translation>Qel - Statistiche del NotePad corrente</translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributi:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Foglio:</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caratteri:</translation>
    </message>
    <message>
        <source>Strokes:</source>
        <translation>Battute:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>qel::frmTrova</name>
    <message>
        <source>Qel - Find &amp; Replace a Text in the Sheets</source>
        <translation>Qel - Trova e sostituisci un testo nei fogli</translation>
    </message>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation>Tro&amp;va:</translation>
    </message>
    <message>
        <source>Re&amp;place With:</source>
        <translation>Sostit&amp;uisci con:</translation>
    </message>
    <message>
        <source>&amp;Match Case.</source>
        <translation>&amp;Maiuscole/minuscole.</translation>
    </message>
    <message>
        <source>Match &amp;Whole Word.</source>
        <translation>Solo parole &amp;intere.</translation>
    </message>
    <message>
        <source>Search &amp;Backward.</source>
        <translation>Cerca all&apos;in&amp;dietro.</translation>
    </message>
    <message>
        <source>&amp;Search in All the Sheets.</source>
        <translation>Cerca in tutti i &amp;fogli.</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Trova successivo</translation>
    </message>
    <message>
        <source>C&amp;ount All</source>
        <translation>&amp;Conta tutto</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Sostituisci tutt&amp;o</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
</TS>
