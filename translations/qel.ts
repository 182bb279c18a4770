<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>[Never]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;epeat Every %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;epeat Every %1 %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing     (It Will Be Impossible to Manually Delay the Alarm!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;epeat Alarm(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Can NOT Set More Than 2,001 Alarms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Feature REQUIRES an Exact Starting Time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmPrograms</name>
    <message>
        <source>    ... and %1 More.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms of the NotePad %1 Start Programs That You Have Not Allowed (They Came with the File, or Another Program Wrote Them):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePad %1 Holds Alarms That Start Programs You Have Not Allowed for It (a NotePad Can Come from Elsewhere):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The List of Allowed Programs Was NOT Read, and Is Written Anew on &lt;Yes&gt;: %1.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow These Programs to Start When Their Alarms Ring?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&lt;No&gt;: the Alarms Ring, but Start Nothing.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Have Not Allowed This NotePad to Start It (a NotePad Can Come from Elsewhere). To Allow It, Open the Alarm/Scheduler Settings, Press &lt;OK&gt; and Answer &lt;Yes&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupProtection</name>
    <message>
        <source>    ... and %1 More.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You REALLY Want to Delete These Backups?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These Backups Can NOT Be Deleted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Earlier Backups of the NotePad %1 Still Hold It without a PassWord, in Clear:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Earlier Backups of the NotePad %1 Still Hold It under the Old PassWord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Yes&gt;: Replace Them with Copies under the New PassWord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;No&gt;: Delete Them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Cancel&gt;: Leave Them As They Are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These Backups Can NOT Be Written under the New PassWord (They Are under an Earlier PassWord, Damaged, or Can NOT Be Written) and Are Left As They Are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Delete Them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardCapture</name>
    <message>
        <source>The ClipBoard Contains a Huge Text (%1 Mbytes), so the ClipBoard History Feature of Qel Can Slow Down the System or even Hang It.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Disable the ClipBoard History?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>On This Desktop Qel Can Read the Clipboard Only While Its Window Has the Focus.<byte value="xd"/>
<byte value="xd"/>
The Clipboard History Records the Texts You Copy While Qel&apos;s Window Is Active.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append TEXT to a sheet of the running Qel (&quot;-&quot; reads standard input); a line break goes first when the sheet does not end with one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet for --append, counted from 1, or its caption; by default the current sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an alarm at WHEN (&quot;YYYY-MM-DD HH:MM&quot;) showing the message given after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the running Qel&apos;s window forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and end the running Qel; does nothing when none runs, and is refused while Qel is set to ask before it quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the NotePad NAME of the NotePads&apos; folder (made when missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start hidden in the system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the informations about Qel and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be given together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sheet goes with --append.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--add-alarm wants the date and time as &quot;YYYY-MM-DD HH:MM&quot;, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--add-alarm wants a message after the date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no further argument: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sheet wants a sheet&apos;s number or caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: Qel [/OPEN:NAME] [/M] [/? | /H]
       Qel --append TEXT [--sheet N]
       Qel --add-alarm &quot;YYYY-MM-DD HH:MM&quot; MESSAGE
       Qel --show | --quit | --help | --version
Notes manager and scheduler in the system tray.

Switches:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
A request (--append, --add-alarm, --show) starts Qel hidden first when none
runs on the NotePads&apos; folder. The toolkit&apos;s own options (-platform, -session,
...) are accepted.
Exit status: 0 done, 1 Qel refused the request or was not reached, 2 a wrong
command line.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &quot;Qel --help&quot; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Curtain</name>
    <message>
        <source>Loading NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Qel Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Fatal Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFormChoice</name>
    <message>
        <source>Yes: What You Copy from Now On Is Kept Whole, and the NotePad Is Saved in Unicode from Its Next Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: They Are Kept, and the NotePad Is Saved in Unicode from Its Next Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier Versions of Qel Will Call the File Corrupted (and Offer to Replace It, Keeping It as a Backup).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No: the NotePad Stays Readable by Earlier Versions, and Such Characters Are Left Out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A NotePad Can NOT Hold These Characters, so They Were Left Out:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Unicode NotePad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This NotePad Is Readable by Earlier Versions of Qel, Which Can NOT Hold These Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Switch the NotePad to Unicode, so It Can Hold Any Character?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ClipBoard History Left Out These Characters, Which a NotePad Readable by Earlier Versions of Qel Can NOT Hold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Switch the NotePad to Unicode, so the History Keeps Any Character from Now On?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePad Can NOT Be Made Readable by Earlier Versions of Qel: They Can NOT Hold These of Its Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PassWord Holds Some of Them: Set a PassWord of Windows-1252 Characters First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePad Stays in Unicode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLayer</name>
    <message>
        <source>It Is a Link to a Missing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Is Not a Regular File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File Is Larger Than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>NO Matching Text Was Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next Occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next Occurrence of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Has Performed the Requested Search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Replace Everything?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Replacements Was Performed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Replacement Was Performed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Every Occurrence Was Replaced: a Sheet Can Hold at Most 65534 Characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Occurrences Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Occurrence Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Find &amp; Replace - Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Find &amp; Replace - Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Find &amp; Replace - Count All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Justify</name>
    <message>
        <source>You Can NOT Justify More Than 32,768 Lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Justified Text Would Be Too Long: a Sheet Can Hold at Most 65534 Characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Qel Can NOT Open the NotePad %1:<byte value="xd"/>
<byte value="xd"/>
NotePads Are Opened Only from the Directory %2, by Name, without a Path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Seems to Be the First Time You Run Qel v%1.<byte value="xd"/>
<byte value="xd"/>
Press &lt;OK&gt; to Open the Default NotePad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Welcome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Opens %1 Instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowLogic</name>
    <message>
        <source>NO Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Strokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open the NotePad %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1) Open the NotePad %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Merge</name>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad Buttons at the Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Close Button Hides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild the Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs&apos; Font Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs&apos; Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs&apos; Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolBar at the Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolBar Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolBar Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Window&apos;s Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard History at the Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard History Cleared at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard History Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard History Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard History Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard History Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: Match Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: All Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed Alarms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotePadCommands</name>
    <message>
        <source>Saving Current NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Selected NotePad Is CORRUPTED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &lt;OK&gt; to Open the Previous One.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PassWord Is INCORRECT Or The Selected NotePad Is CORRUPTED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;List of NotePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;Selected NotePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Open a NotePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Restore a Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;List of Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;Selected Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Delete a NotePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Selected Backup File Will OVERWRITE the Current NotePad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Selected Backup File Is CORRUPTED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &lt;OK&gt; to Open the Previous NotePad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Can NOT Delete the Current NotePad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Selected NotePad (and Its Backup Files) Will Be Definitively DELETED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Create a New NotePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the Name of the New NotePad (Max 64 Chars):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Save Current NotePad As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the New Name for This NotePad (Max 64 Chars):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Name %1 Can NOT Be Used for a NotePad.<byte value="xd"/>
<byte value="xd"/>
NotePads Are Kept Only in the Directory %2: Type a Name without a Path, without a Leading Dot and without Any of the Characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePad %1 Already Exists.<byte value="xd"/>
<byte value="xd"/>
Do You Want to OVERWRITE It?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotePadReader</name>
    <message>
        <source>The File Got Shorter while Qel Read It</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsTabList</name>
    <message>
        <source>The ClipBoard History Will Be Disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Starting Tab Will Be Reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Selected %1 NOT Empty Tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Selected %1 NOT Empty Tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm Associated with the Selected Tabs Will Be Changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm Associated with the Selected Tab Will Be Changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Alarms Associated with the Selected Tabs Will Be Changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Alarms Associated with the Selected Tab Will Be Changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>from: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Print:

%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There Is NOTHING To Print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramAllowances</name>
    <message>
        <source>It Is Not a Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Is Not a Plain File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Belongs to Another User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Users May Write into It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Is Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Is Not a List of Allowed Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its Folder Can NOT Be Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File %1 Can NOT Be Saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>No Printer: Qel Prints into a PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File You Name after &lt;OK&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was named for the PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not accept the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Print the Contents of the Sheets into a PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>The program could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system cannot find the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application is associated with this file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>the standard input cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no session bus to reach Qel through: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Qel runs on &quot;%1&quot;: there is nothing to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Qel started on &quot;%1&quot; does not answer (is it waiting for an answer in a window?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(Qel would ask this in its window, so nothing was done.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameTab</name>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert New Caption (Max 64 Chars):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingRules</name>
    <message>
        <source>Show Tab: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Qel Warning!]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm/Scheduler Should Show a Tab (N.%1) that Does NOT Exist Any Longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>The Alarm that Is Going to Ring Can NOT Be Repeated: Probably It Is Too Old.<byte value="xd"/>
Please, Edit It in the &quot;Alarm/Scheduler Settings&quot; Window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Alarm Is NOT in the Future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select either a File to Start or a Message/Tab to Show or Both of Them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Date Does NOT Exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated Alarm REQUIRES an Exact Starting Time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetRules</name>
    <message>
        <source>The Selected Tab Is NOT Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ClipBoard History Will Be Disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Starting Tab Will Be Reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm Associated with the Selected Tab Will Be Changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Alarms Associated with the Selected Tab Will Be Changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortLines</name>
    <message>
        <source>You Can NOT Sort More Than 32,768 Lines.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Restore It from a Distribution of Qel v%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File %1 Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File is CORRUPTED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Open the ReadMe File (%1):<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Open the Help File (%1):<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Help File (%1) Is CORRUPTED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Open the File %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Warning! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Demo to Show the Appearence of the Sheets of the Selected Tabs or, in Case of Ambiguity, of the Focused One.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel v%1 - Notes Manager/Scheduler (WIN 32).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on its System Tray icon to get NotePads of max 64 Sheets, a Scheduler/Alarm and Tabs, Clip-Board History, Text Encryption, Sorting, AutoSaving, Statistics... and much much more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel is freeware: use it, copy it and give it to your friends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback and suggestions are welcome at qel@example.org; news on https://example.org/qel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The File Does NOT Exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel v%1 by Brenhold - NotePad Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Kbytes  (%2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strokes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Qel - PassWord Required for the NotePad </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Qel v%2 by Brenhold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Text of the Sheet %1 of the NotePad %2 Is Longer Than 65,534 Characters: the Next Save Keeps Only the First 65,534 Characters of Each.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Texts of the Sheets %1 of the NotePad %2 Are Longer Than 65,534 Characters: the Next Save Keeps Only the First 65,534 Characters of Each.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Whole File Is Kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Copy of the Whole File Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%1.<byte value="xd"/>
<byte value="xd"/>
Until One Is Kept, the NotePad Is Not Saved: Free Some Space on the Disk, or Shorten the Sheet to 65,534 Characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading NotePad %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Read the Current NotePad (%1):<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
The File Is Left As It Is and Qel Ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PassWord Is INCORRECT Or The Current NotePad (%1) Is CORRUPTED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Is CORRUPTED. Do You Want to DELETE It?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You REALLY Want to Delete the Current NotePad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Deleted or Moved Away by Another Program after Qel Read or Saved It.<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Writes It Again with the NotePad of Qel.<byte value="xd"/>
&lt;No&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Write It Again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Changed on the Disk by Another Program after Qel Read or Saved It.<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Overwrites It with the NotePad of Qel (the File on the Disk Goes into the Backups).<byte value="xd"/>
&lt;No&gt; Loads the File from the Disk instead, Dropping the Changes Made in Qel.<byte value="xd"/>
&lt;Cancel&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Overwrite the File on the Disk?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Changed on the Disk by Another Program after Qel Read or Saved It.<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Overwrites It with the NotePad of Qel (the File on the Disk Is Kept beside It).<byte value="xd"/>
&lt;No&gt; Loads the File from the Disk instead, Dropping the Changes Made in Qel.<byte value="xd"/>
&lt;Cancel&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Overwrite the File on the Disk?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File on the Disk (%1) Can NOT Be Kept:<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Is Not Saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Read the Current NotePad (%1):<byte value="xd"/>
<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Is Not Saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad on the Disk (%1) Can NOT Be Loaded: It Is CORRUPTED Or Its PassWord Was Not Given.<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Is Not Saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Current NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Is a Link to a File outside the Directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Is Not a Regular File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePad Is Read-Only (%1).<byte value="xd"/>
<byte value="xd"/>
&lt;Yes&gt; Replaces It with the NotePad of Qel; It Stays Read-Only.<byte value="xd"/>
&lt;No&gt; Does Not Save Now.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Replace It?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File on the Disk No Longer Holds the Whole Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Is Not Saved: the Text of the Sheet %2 Is Longer Than 65,534 Characters, and a Copy of the Whole File Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%3.<byte value="xd"/>
<byte value="xd"/>
The Text Stays in Qel. Free Some Space on the Disk, or Shorten the Sheet to 65,534 Characters, and Save Again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Is Not Saved: the Texts of the Sheets %2 Are Longer Than 65,534 Characters, and a Copy of the Whole File Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%3.<byte value="xd"/>
<byte value="xd"/>
The Text Stays in Qel. Free Some Space on the Disk, or Shorten the Sheet to 65,534 Characters, and Save Again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Whole File Is Kept in %1: the Save Keeps Only the First 65,534 Characters of Each Sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Backup File of the Current NotePad (%1) Can NOT Be Saved:<byte value="xd"/>
<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summation</name>
    <message>
        <source>You Can NOT Select More Than One Line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Selected Columns There Are NO Valid Numbers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers Found in the Selected Columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers Found in the Selected Column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Found in the Selected Columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Found in the Selected Column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Summation Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabCommands</name>
    <message>
        <source>Qel - Rename the %1 Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Remove the Selected Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextToolCommands</name>
    <message>
        <source>Insert the Number of Strokes per Line (3 &lt;= 1024):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Justify the Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Quit &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Current NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hide Qel into the System Tray </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Minimize Qel (No System Tray Available) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Quit &quot;%1&quot; Anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::EditorBox</name>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Last %1 Character of the Inserted Text Was Left Out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Last %1 Characters of the Inserted Text Were Left Out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::HelpViewer</name>
    <message>
        <source>Choose a topic in the list to read it. Type a word in the search line to list only the topics that contain it; Enter shows the first of them.
The window stays open beside Qel; close it when you no longer need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topics.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::LiveReload</name>
    <message>
        <source> - Changed on the Disk: Not Readable Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n More</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The Current NotePad (%1) Was Changed on the Disk by Another Program, and Qel Has Changed the Same Parts Differently:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Yes&gt; Keeps Mine (the Parts as They Are in Qel).<byte value="xd"/>
&lt;No&gt; Takes Theirs (the Parts as They Are on the Disk).<byte value="xd"/>
&lt;Cancel&gt; Keeps Both (the Other Version of a Sheet Goes into a Sheet of Its Own).<byte value="xd"/>
<byte value="xd"/>
Everything Else Is Merged, and the File on the Disk Is Kept as a Merged Copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Change on the Disk of the Current NotePad (%1) Can NOT Be Merged: a Copy of the File Can NOT Be Kept:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The NotePad of Qel Stays As It Is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Merged at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Reloaded at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::QtNotices</name>
    <message>
        <source>Show the Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::RemoteControl</name>
    <message>
        <source>The NotePad Is Protected by a Password: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Is Busy: Finish What Its Open Window Asks First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There Is No Sheet %1: the NotePad Has %2 Sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There Is No Sheet Captioned &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Text Is %1 Character Too Long for Sheet %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Sheet Can Hold at Most 65534 Characters: the Text Is %1 Characters Too Long for Sheet %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Date and Time Must Read &quot;YYYY-MM-DD HH:MM&quot;, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Starts a Program Only When You Allow It: Set This Alarm in the Alarm/Scheduler Window to Start &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Did NOT Quit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::Ringing</name>
    <message>
        <source>Qel Alarm! - Repeat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm/Scheduler Can NOT Start the File:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::SingleInstance</name>
    <message>
        <source>It Is Not a Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Belongs to Another User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Users May Write into It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Is Already Running on the NotePads of the Directory %1, but It Does Not Answer.<byte value="xd"/>
<byte value="xd"/>
This Start of Qel Ends, so that the Two Do Not Save over Each Other.<byte value="xd"/>
<byte value="xd"/>
(The Lock File Is %2.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Program That Answers for the NotePads of the Directory %1 Belongs to Another User: Qel Told It Nothing.<byte value="xd"/>
<byte value="xd"/>
This Start of Qel Ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePads of the Directory %1 Are Locked by the File %2, but Qel Can NOT Tell Whether the Program That Locked Them Still Runs (It Can NOT Read the File, or It Was Left by Another Computer), and No Qel Answers on This One.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the Lock Over and Go on? Answer &lt;Yes&gt; Only if No Other Qel Uses These NotePads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its Path Is Too Long for a Socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Find a Directory of This User&apos;s Own for the Lock and the Socket of Its NotePads:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set XDG_RUNTIME_DIR to Such a Directory. This Start of Qel Ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Write the Lock File %1.<byte value="xd"/>
<byte value="xd"/>
This Start of Qel Ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Can NOT Carry out the Command Line of a Later Start:<byte value="xd"/>
<byte value="xd"/>
It Is Not Valid UTF-8 Text, So Its NotePad Name Can NOT Be Read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmAlarm</name>
    <message>
        <source>Qel - Alarm/Scheduler Settings - Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - BackColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - FontColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cut (Copy &amp; Remove) the Selected Alarm(s) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy the Selected Alarm(s) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Paste the Copied Alarm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Select All the Alarms in the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Add One Alarm to the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remove the Selected Alarm(s) from the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xhibit Delayed Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Exhibit Alarm(s) Waiting for Being Repeated </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms Selected: 0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alarm O&amp;N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set O&amp;FF After the Ring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y.M.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackColor&amp;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font&amp;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FontColor&amp;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms Selected: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Delete the Selected Alarm?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Delete the Selected Alarms?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Reset the Selected Counter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Reset the Selected Counters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status  Year  Month     Day       Time       Show          Counter R.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmDelay</name>
    <message>
        <source>Repeat This Alarm Within:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Alarm/Scheduler Settings - Repeat Alarm(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat This Alarm Every:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmFiles</name>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Backup N.%1 of &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Date        Time        Backup FileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> NotePad Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date        Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [Sync Conflict]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmInfo</name>
    <message>
        <source>Qel - Informations About Qel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 - For Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eMail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Good! Now You Can Paste the URL of 
  the HomePage in Your WWW Browser. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click to Copy the URL of the HomePage. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Good! Now You Can Paste the 
  Address in Your eMail Program. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click to Copy the eMail Address. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmMessaggio</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Alarm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel Repeated Alarm!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmOpzioni</name>
    <message>
        <source>Qel - Customize Options of the Current NotePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Never]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Add a Tab to the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve Tab(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remove the Selected Tab(s) from the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Rename the Selected Tab </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Left (Up) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&amp;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Right (Down) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Select All the Tabs in the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NotePad Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;Hi&amp;de Qel&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;&amp;Quit Qel&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;firm &quot;Quit Qel&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with the Ta&amp;b N.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[The Latest Tab]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild System Tray Icon &amp;Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Bac&amp;kups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alwa&amp;ys on Top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Availab&amp;le NotePads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Available NotePads at the Bo&amp;ttom of the Window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Button Pict&amp;ure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Button Te&amp;xt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the Main ToolBar at the Bottom of the &amp;Window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal ScrollBar (Unlimited Lines, NO &amp;WordWrap).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;kColor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon&amp;tColor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;bs Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distinguish Upper and Lower Case while Sorting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store in the &amp;Tab:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate &amp;Entries with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max &amp;Length (in Strokes; 0 = NO Limits):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soun&amp;d When an Entry Is Added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear ClipBoard History on Start&amp;up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Ne&amp;w Entries at the Bottom of the History.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Disabled]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - BackColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - FontColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Customize Options of the Current NotePad - Tabs Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Customize Options... - Remove Tab(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Customize Options... - Rename the %1 Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You MUST Add at Least One Tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Restore the Default Settings of Qel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring Default Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NotePad File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readable by Earlier Versions (Windows-1252: Western Lan&amp;guages Only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;icode (Any Character; Earlier Versions Can NOT Read It).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmPassWord</name>
    <message>
        <source>Enter &amp;PassWord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter &amp;NEW PassWord (Min 5 Strokes; Max 255 Strokes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Re-Enter NEW PassWord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter OLD &amp;PassWord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OLD PassWord is INCORRECT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NEW PassWord is INCORRECT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qel - Set PassWord for the Current NotePad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmPrint</name>
    <message>
        <source>Qel - Print the Contents of the Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the Default Printer to Be Properly Configured (in the Desktop&apos;s Printer Settings) and Ready To Print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;urrent Tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabs*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cont&amp;inuous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1 Page/Tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*: Type Tab Number or Its Caption or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Numerical Interval, Divided by a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (e.g.: Memo, 4-7, 1, 9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portrait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmQel</name>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Next Sheet: Ctrl+Tab or Ctrl+PgDn. Previous Sheet: Ctrl+Shift+Tab or Ctrl+PgUp. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There Are NO Changes from the Last (Auto)Saving.<byte value="xd"/>
<byte value="xd"/>
Do You Want to Save the NotePad Anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There Are %1 NotePads in the Current Directory (%2).<byte value="xd"/>
<byte value="xd"/>
Qel Will Show in the ToolBar Only the First 8 of Them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NotePads Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;9) Open a NotePad NOT Listed Above...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a &amp;New NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sav&amp;e Current NotePad As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a Bac&amp;kup File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete a NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;PassWord for the Current NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Changes NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Current NotePad Stat&amp;istics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print the Contents of the Sheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alwa&amp;ys on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Qel into the System Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit &quot;Qel by Brenhold&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Edit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo the Last Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the Selected Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy the Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste the Copied Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete the Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;lect All the Text of the Current Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort Selected Lines by Alphabetical Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;rt Selected Lines by Reverse Alphabetical Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Justify the Selected Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;witch Case of the Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find &amp;&amp; Replace a Text in the Sheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next Occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Optio&amp;ns of the Current NotePad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the Selected Ta&amp;b to the Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the Selected Tab to the Ri&amp;ght</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alarm/Scheduler Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Current &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Current Date (&amp;Upset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Current &amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;m Up the Numbers in the Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Qel Help Topics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help on...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Qel Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What&apos;s New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Informations About Qel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ToolBars Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Button Pict&amp;ure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Button Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the Main ToolBar at the Bottom of the &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Available NotePads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Ava&amp;ilable NotePads at the Bottom of the Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PopUp </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve the Selected Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena&amp;me the Selected Tab...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the Selected Tab to the &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the Selected Tab to the &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;Hi&amp;de Qel&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Close Buttons Perform &quot;&amp;Quit Qel&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;firm &quot;Quit Qel&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Qel with the Selected Ta&amp;b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alwa&amp;ys On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NotePad Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal ScrollBar (Unlimited Lines, NO &amp;WordWrap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distinguish Upper and Lower Case while Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store ClipBoard History in the Selected &amp;Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Entries Separator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soun&amp;d When an Entry Is Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear ClipBoard History on Start&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Ne&amp;w Entries at the Bottom of the History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sort Selected Lines by Alphabetical Order </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t&amp;roS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sort Selected Lines by Reverse Alphabetical Order </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Find &amp; Replace a Text in the Sheets </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Customize Options of the Current NotePad </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Left </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&amp;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shift the Selected Tab to the Right </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alarm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Alarm/Scheduler Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help&amp;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qel Help Topics </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hide Qel into the System Tray </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quit &quot;Qel by Brenhold&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Desktop Decides Itself Which Windows Stay on Top: It Ignores &quot;Always on Top&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set System Tray Icon R&amp;ebuinding (%1&apos;)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number of Bac&amp;kups (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Bac&amp;k Color (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Font (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Fon&amp;t Color (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Ta&amp;bs Font (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Ma&amp;x Length (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmSomma</name>
    <message>
        <source>Qel - Summation Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmStat</name>
    <message>
        <source>Qel - Show Current NotePad Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strokes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qel::frmTrova</name>
    <message>
        <source>Qel - Find &amp; Replace a Text in the Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Match Case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;Whole Word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Backward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search in All the Sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ount All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
