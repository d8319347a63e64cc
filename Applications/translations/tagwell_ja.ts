<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Cart…</source>
        <translation>カート(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Export to Card…</source>
        <translation>カードへエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Import from Card…</source>
        <translation>カードからインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>Check &amp;Photos…</source>
        <translation>写真を照合(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Tagwell &amp;Help</source>
        <translation>Tagwellヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>ライセンス(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <translation>Tagwellについて(&amp;A)</translation>
    </message>
    <message>
        <source>The help is missing from this installation.</source>
        <translation>ヘルプがインストールされていません。</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
</context>
<context>
    <name>IPTCAboutWindowController</name>
    <message>
        <source>About Tagwell</source>
        <translation>Tagwellについて</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tagwell developers
Released under the MIT License</source>
        <translation>Copyright © 2026 The Tagwell developers
MITライセンスの下で公開されています</translation>
    </message>
    <message>
        <source>Tagwell Ver. %1</source>
        <translation>Tagwell Ver. %1</translation>
    </message>
</context>
<context>
    <name>IPTCAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
</context>
<context>
    <name>IPTCCardExport</name>
    <message>
        <source>No space left on the card.</source>
        <translation>カードに空き容量がありません。</translation>
    </message>
    <message>
        <source>The card is read-only.</source>
        <translation>カードは読み取り専用です。</translation>
    </message>
    <message>
        <source>The card was removed.</source>
        <translation>カードが取り外されました。</translation>
    </message>
    <message>
        <source>Cart slot %1 is not a folder.</source>
        <translation>カートのスロット%1がフォルダーではありません。</translation>
    </message>
    <message>
        <source>The slot holds %1 files.</source>
        <translation>スロットに%1個のファイルがあります。</translation>
    </message>
    <message>
        <source>Its file is not a preset (.xmp).</source>
        <translation>スロットのファイルがプリセット（.xmp）ではありません。</translation>
    </message>
    <message>
        <source>Its file cannot be read.</source>
        <translation>スロットのファイルを読み取れません。</translation>
    </message>
    <message>
        <source>%1 on the card is a link; Tagwell writes only onto the card itself.</source>
        <translation>カード上の%1はリンクです。Tagwellはカード自体にしか書き込みません。</translation>
    </message>
    <message>
        <source>%1 on the card is not a folder.</source>
        <translation>カード上の%1はフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1 on the card leads to another file system.</source>
        <translation>カード上の%1は別のファイルシステムを指しています。</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation>
            <numerusform>%1に%n個のプリセットを書き込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImport</name>
    <message>
        <source>%1 on the card is a link; Tagwell reads only the card itself.</source>
        <translation>カード上の%1はリンクです。Tagwellはカード自体からしか読み取りません。</translation>
    </message>
    <message>
        <source>The card holds no presets folder.</source>
        <translation>カードにプリセットのフォルダーがありません。</translation>
    </message>
    <message>
        <source>%1 on the card: %2.</source>
        <translation>カード上の%1: %2。</translation>
    </message>
    <message>
        <source>It is a link.</source>
        <translation>このファイルはリンクです。</translation>
    </message>
    <message>
        <source>The card&apos;s presets are being written, or their writing was interrupted; export to the card again, or wait until the export has finished.</source>
        <translation>カードのプリセットは、書き込み中か、書き込みが中断された状態です。もう一度カードにエクスポートするか、エクスポートが終わるまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportModel</name>
    <message>
        <source>fill the empty slot</source>
        <translation>空きスロットに追加</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>keep the cart&apos;s preset</source>
        <translation>カートのプリセットを保持</translation>
    </message>
    <message>
        <source>skip: not a preset</source>
        <translation>スキップ（プリセットではない）</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>スロット</translation>
    </message>
    <message>
        <source>On the card</source>
        <translation>カード上</translation>
    </message>
    <message>
        <source>In the cart</source>
        <translation>カート内</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>カードからインポート</translation>
    </message>
    <message>
        <source>Presets on %1:</source>
        <translation>%1のプリセット:</translation>
    </message>
    <message>
        <source>Card presets and cart slots</source>
        <translation>カードのプリセットとカートのスロット</translation>
    </message>
    <message>
        <source>&amp;Replace presets in filled slots</source>
        <translation>プリセットが入っているスロットも置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>The card holds no presets.</source>
        <translation>カードにプリセットがありません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation>
            <numerusform>%n個のプリセットのうち%1個をインポートします。</numerusform>
        </translation>
    </message>
    <message>
        <source> Other files in the card&apos;s folder are left alone: %1.</source>
        <translation>カードのフォルダー内のほかのファイルはそのまま残ります: %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation>
            <numerusform>カートの%n個のスロットに入っているプリセットが、カードのプリセットで置き換えられます。続行しますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCart</name>
    <message>
        <source>Its name does not end in .xmp or .XMP.</source>
        <translation>ファイル名の末尾が.xmpまたは.XMPではありません。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The cart folder holds a link: %1.</source>
        <translation>カートのフォルダーにリンクがあります: %1。</translation>
    </message>
</context>
<context>
    <name>IPTCCartLock</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The cart folder %1 cannot be made: %2</source>
        <translation>カートのフォルダー%1を作成できません: %2</translation>
    </message>
    <message>
        <source>The cart folder holds a link: .lock.</source>
        <translation>カートのフォルダーにリンクがあります: .lock。</translation>
    </message>
    <message>
        <source>Another Tagwell is changing or exporting the cart; try again when it has finished.</source>
        <translation>別のTagwellがカートを変更中またはエクスポート中です。終わってからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>IPTCCartModel</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message>
        <source>same</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>相違</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>欠落</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>相違のみ表示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save Report…</source>
        <translation>レポートを保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Check Photos</source>
        <translation>写真の照合</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>プリセット(&amp;P):</translation>
    </message>
    <message>
        <source>Preset to check against</source>
        <translation>照合に使うプリセット</translation>
    </message>
    <message>
        <source>The preset in the form</source>
        <translation>フォームのプリセット</translation>
    </message>
    <message>
        <source>Cart slot %1: %2</source>
        <translation>カートのスロット%1: %2</translation>
    </message>
    <message>
        <source>Add P&amp;hotos…</source>
        <translation>写真を追加(&amp;H)…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>フォルダーを追加(&amp;F)…</translation>
    </message>
    <message>
        <source>Fields of the preset against each photo</source>
        <translation>写真ごとのプリセット項目の照合結果</translation>
    </message>
    <message>
        <source>Photos checked</source>
        <translation>照合済みの写真</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>照合を中止</translation>
    </message>
    <message>
        <source>Show only the fields and photos that differ from the preset</source>
        <translation>プリセットと異なる項目と写真だけを表示します。</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation>
            <numerusform>プリセットの%n個の項目を照合します。写真か、写真の入ったフォルダーを追加してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation>
            <numerusform>%n項目中%1項目が相違</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>プリセット: %1</translation>
    </message>
    <message>
        <source>Photo: (none)</source>
        <translation>写真: （なし）</translation>
    </message>
    <message>
        <source>Photo: %1 (%2)</source>
        <translation>写真: %1（%2）</translation>
    </message>
    <message>
        <source>Also in the photo: %1 (%2)</source>
        <translation>写真内のほかの値: %1（%2）</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>Unable to save the report.</source>
        <translation>レポートを保存できません。</translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>写真を照合しています（%Ln枚中%L1枚目）…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation>
            <numerusform>%Ln枚中%L1枚の写真が、プリセットのすべての項目をそのまま保持しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation>
            <numerusform>照合を中止しました。%Ln枚中%L1枚を照合済みです。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Apply to Differing Photos…</source>
        <translation>相違のある写真に適用(&amp;A)…</translation>
    </message>
    <message>
        <source>Write the preset&apos;s fields into the photos that differ from it</source>
        <translation>プリセットの項目を、プリセットと異なる写真に書き込みます。</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n differing photo(s)?</source>
        <translation>
            <numerusform>相違のある%n枚の写真にプリセットを書き込みますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields that will change: %1. Each photo is written anew and replaces the original only once it is verified.</source>
        <translation>変更される項目: %1。各写真は新しいファイルとして書き込まれ、検証が済んでから元のファイルと置き換えられます。</translation>
    </message>
    <message numerus="yes">
        <source>Writing %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>写真に書き込んでいます（%Ln枚中%L1枚目）…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>%Ln枚中%L1枚の写真を更新しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing cancelled: %L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>書き込みを中止しました。%Ln枚中%L1枚を更新済みです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message>
        <source>Reads and writes Tagwell presets, with the rules of the Tagwell window.
</source>
        <translation>Tagwellのプリセットを、Tagwellのウィンドウと同じ規則で読み書きします。
</translation>
    </message>
    <message>
        <source>Field IDs run from 2000 to 2049; &apos;tagwell-cli show --json&apos; lists them all.
Exit status: 0 done, 1 refused or failed, 2 a wrong command line.
</source>
        <translation>項目IDは2000～2049で、&apos;tagwell-cli show --json&apos;ですべて確認できます。
終了ステータス: 0は完了、1は拒否または失敗、2はコマンドラインの誤りです。
</translation>
    </message>
    <message>
        <source>  show FILE          print the preset fields found in FILE (a preset, an XMP
                     file, a photo or a camera raw file), one &apos;label: value&apos;
                     line per filled field
  show --json FILE   print all fifty fields as one JSON object keyed by field ID
</source>
        <translation>  show FILE          FILE（プリセット、XMPファイル、写真、カメラのRAWファイル）
                     にあるプリセットの項目を、入力済みの項目ごとに
                     「ラベル: 値」の形式で1行ずつ表示します。
  show --json FILE   50個の項目すべてを、項目IDをキーとする1つのJSONオブジェクト
                     として表示します。
</translation>
    </message>
    <message>
        <source>  save OUT           write a preset to OUT (its extension becomes .xmp); the
                     fields come from --json INPUT (a JSON object keyed by
                     field ID, &apos;-&apos; for standard input) and from each
                     --set ID=TEXT, applied in order
</source>
        <translation>  save OUT           プリセットをOUTに書き込みます（拡張子は.xmpになります）。
                     項目の値は、--json INPUT（項目IDをキーとするJSON
                     オブジェクト、&apos;-&apos;で標準入力）と、各--set ID=TEXTから
                     指定した順に適用します。
</translation>
    </message>
    <message>
        <source>  cart               list the 20 cart slots: number, file name, time
  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)
  cart clear SLOT    empty slot SLOT
</source>
        <translation>  cart               カートの20個のスロットを「番号、ファイル名、日時」の形式で
                     一覧表示します。
  cart put SLOT FILE プリセットFILEのコピーをスロットSLOT（1～20）に入れます。
  cart clear SLOT    スロットSLOTを空にします。
</translation>
    </message>
    <message>
        <source>  volumes            the volumes an export may write to: name, tab, path
</source>
        <translation>  volumes            エクスポート先にできるボリュームを「名前、タブ、パス」の
                     形式で一覧表示します。
</translation>
    </message>
    <message>
        <source>  export DIR         write the cart to the memory card mounted at DIR, as
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a
                     card that &apos;volumes&apos; lists, or any folder with
                     --to-folder
</source>
        <translation>  export DIR         DIRにマウントされたメモリーカードに、カートを
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmpとして書き込みます。
                     DIRには&apos;volumes&apos;が一覧表示するカードを指定します。
                     --to-folderを付けると、任意のフォルダーを指定できます。
</translation>
    </message>
    <message>
        <source>  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file
  card import VOLUME put the card&apos;s IPTC_nnn.xmp into cart slot nnn; filled
                     slots are kept unless --replace is given
</source>
        <translation>  card list VOLUME   カード上のプリセットを、「スロット、タブ、プリセット名、
                     タブ、ファイル」の形式で一覧表示します。
  card import VOLUME カードのIPTC_nnn.xmpをカートのスロットnnnに入れます。
                     プリセットが入っているスロットは、--replaceを指定しない限り
                     そのまま残します。
</translation>
    </message>
    <message>
        <source>%1: not a JSON object of field texts (%2)</source>
        <translation>%1: 項目のテキストを収めたJSONオブジェクトではありません（%2）</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a field ID (2000 to 2049)</source>
        <translation>%1: &apos;%2&apos;は項目ID（2000～2049）ではありません</translation>
    </message>
    <message>
        <source>%1: the value of %2 is not a text</source>
        <translation>%1: %2の値がテキストではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ID=TEXT with a field ID from 2000 to 2049</source>
        <translation>&apos;%1&apos;は、項目IDが2000～2049のID=TEXTの形式ではありません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is not a memory card: it is not the top folder of removable media that &apos;tagwell-cli volumes&apos; lists. To export into an ordinary folder, use &apos;tagwell-cli export --to-folder %1&apos;.</source>
        <translation>%1はメモリーカードではありません。&apos;tagwell-cli volumes&apos;が一覧表示するリムーバブルメディアの最上位フォルダーではありません。通常のフォルダーにエクスポートするには、&apos;tagwell-cli export --to-folder %1&apos;を使用してください。</translation>
    </message>
    <message>
        <source>(Into an ordinary folder, not a memory card.)</source>
        <translation>（書き込み先はメモリーカードではなく、通常のフォルダーです。）</translation>
    </message>
    <message>
        <source>Unable to read the card.</source>
        <translation>カードを読み取れません。</translation>
    </message>
    <message>
        <source>Cart slot %1 holds no preset.</source>
        <translation>カートのスロット%1にプリセットがありません。</translation>
    </message>
    <message>
        <source>No photos in %1.</source>
        <translation>%1に写真がありません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation>
            <numerusform>%Ln枚の写真</numerusform>
        </translation>
    </message>
    <message>
        <source>  check PRESET PHOTO compare every field the preset fills with what each photo
                     carries (Exif, XMP or IIM, as the Metadata Working
                     Group&apos;s rule picks); folders are searched; --slot N
                     takes the preset in cart slot N; photos are read N at a
                     time with --jobs N (default: one per core), each in a
                     reader process of its own
</source>
        <translation>  check PRESET PHOTO プリセットに入力済みの項目を、各写真が持つ値と照合します。
                     写真の値は、Metadata Working Groupの規則に従って、Exif、
                     XMP、IIMのいずれかから取ります。フォルダーを指定すると、
                     その中の写真を検索します。--slot Nを付けると、カートの
                     スロットNのプリセットを使います。写真は--jobs Nで指定した
                     枚数ずつ、それぞれ専用の読み取りプログラムのプロセスで
                     同時に読み取ります（既定値: CPUのコア数）。
</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s); %3 unreadable.</source>
        <translation>
            <numerusform>%2のうち%1枚に相違があり、%3枚は読み取れませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s).</source>
        <translation>
            <numerusform>%2のうち%1枚に相違があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 would be updated; %3 skipped.</source>
        <translation>
            <numerusform>%2のうち%1枚が更新の対象で、%3枚はスキップされます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 updated; %3 skipped.</source>
        <translation>
            <numerusform>%2のうち%1枚を更新し、%3枚をスキップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>  apply PRESET PHOTO write every field the preset fills (all but Preset Name,
                     or those of --fields) into each photo: XMP, the IIM
                     datasets with their digest, and Exif&apos;s description,
                     artist and copyright where the photo has them; camera
                     raw files get an XMP sidecar NAME.xmp instead; lists
                     replace the photo&apos;s (--lists merge adds to them);
                     each photo is written anew, verified and swapped in;
                     --dry-run says what would change and writes nothing;
                     --keep-date keeps the photos&apos; modification times;
                     photos are written N at a time with --jobs N, each
                     in a helper process of its own
</source>
        <translation>  apply PRESET PHOTO プリセットに入力済みの項目（プリセット名を除きます）を、
                     各写真に書き込みます。--fieldsで対象の項目を指定できます。
                     書き込み先は、XMP、IIMのデータセットとそのダイジェスト、
                     および写真にある場合はExifの説明・作成者・著作権情報です。
                     カメラのRAWファイルには、代わりにXMPサイドカーファイル
                     NAME.xmpを書き込みます。リスト形式の項目は、写真の値を
                     置き換えます（--lists mergeを付けると、値を追加します）。
                     各写真は新しいファイルとして書き込み、検証してから元の
                     ファイルと入れ替えます。
                     --dry-runを付けると、変更内容を表示するだけで、何も
                     書き込みません。--keep-dateを付けると、写真の更新日時を
                     保持します。写真は--jobs Nで指定した枚数ずつ、それぞれ
                     専用の補助プログラムのプロセスで同時に書き込みます。
</translation>
    </message>
</context>
<context>
    <name>IPTCCommonUtility</name>
    <message>
        <source>Tagwell could not open %1</source>
        <translation>Tagwellで%1を開けませんでした。</translation>
    </message>
    <message>
        <source>No web browser or document viewer could be started on this desktop. Copy the address above and open it in a program of your choice.</source>
        <translation>このデスクトップでは、Webブラウザーもドキュメントビューアーも起動できませんでした。上のアドレスをコピーして、任意のプログラムで開いてください。</translation>
    </message>
</context>
<context>
    <name>IPTCCountryTable</name>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
</context>
<context>
    <name>IPTCExportFileCartWindowController</name>
    <message>
        <source>Cart</source>
        <translation>カート</translation>
    </message>
    <message>
        <source>Preset file:</source>
        <translation>プリセットファイル:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For single preset models, copy the preset file to &quot; No. [01:] &quot;.</source>
        <translation>プリセットを1つしか使えない機種では、プリセットファイルを&quot; No. [01:] &quot;にコピーしてください。</translation>
    </message>
    <message>
        <source>Cart slots</source>
        <translation>カートのスロット</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>IPTCExportWindowController</name>
    <message>
        <source>Export to a memory card</source>
        <translation>メモリーカードへのエクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a drive to export to. </source>
        <translation>エクスポート先のドライブを選択してください。</translation>
    </message>
    <message>
        <source>Note:<byte value="xd"/>
Only memory cards formatted on the camera can be exported to.</source>
        <translation>注意:
エクスポートできるのは、カメラでフォーマットしたメモリーカードだけです。</translation>
    </message>
    <message>
        <source>No memory card found. Insert a card formatted on the camera.</source>
        <translation>メモリーカードが見つかりません。カメラでフォーマットしたカードを挿入してください。</translation>
    </message>
    <message>
        <source>Memory card</source>
        <translation>メモリーカード</translation>
    </message>
</context>
<context>
    <name>IPTCFieldCatalogue</name>
    <message>
        <source>IPTC Scene Code</source>
        <translation>IPTCシーンコード</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)</source>
        <translation>IPTCのScene NewsCodes統制語彙にある値だけを入力してください（参照: %1）。</translation>
    </message>
    <message>
        <source>IPTC Subject Code</source>
        <translation>IPTC主題コード</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)</source>
        <translation>IPTCのSubject NewsCodes統制語彙にある値だけを入力してください（参照: %1）。</translation>
    </message>
    <message>
        <source>Intellectual Genre</source>
        <translation>知的ジャンル</translation>
    </message>
    <message>
        <source>Enter a term to describe the nature of the image in terms of its intellectual or journalistic characteristics, such as daybook, or feature(examples at : %1)</source>
        <translation>画像の性質を知的・報道的な特徴から表す用語（daybook、featureなど）を入力してください（用例: %1）。</translation>
    </message>
    <message>
        <source>Email(s)</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Enter the work Email address(es) for the person that created this image, such as %1</source>
        <translation>この画像を作成した人の仕事用メールアドレス（複数可）を入力してください（例: %1）。</translation>
    </message>
    <message>
        <source>Web URL(s)</source>
        <translation>WebサイトURL</translation>
    </message>
    <message>
        <source>Enter the work Web URL(s) for the person that created this image, such as %1</source>
        <translation>この画像を作成した人の仕事用WebサイトのURL（複数可）を入力してください（例: %1）。</translation>
    </message>
    <message>
        <source>Preset Information</source>
        <translation>プリセット情報</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.</source>
        <translation>プリセット名を入力してください。プリセット名にはUS-ASCII文字だけを使用できます。</translation>
    </message>
    <message>
        <source>Image Content</source>
        <translation>画像の内容</translation>
    </message>
    <message>
        <source>Caption/Description</source>
        <translation>キャプション/説明</translation>
    </message>
    <message>
        <source>Enter a &quot;caption&quot; describing the who, what, and why of what is happening in this image, this might include names of people, and/or their role in the action that is taking place within the image.</source>
        <translation>この画像で起きていることについて、誰が、何を、なぜ行っているのかを説明する「キャプション」を入力してください。写っている人の名前や、画像内の出来事での役割を含めることもできます。</translation>
    </message>
    <message>
        <source>Caption/Description writer</source>
        <translation>説明の作成者</translation>
    </message>
    <message>
        <source>Enter the name of the person involved in writing, editing or correcting the description of the image</source>
        <translation>画像の説明の作成、編集、修正に関わった人の名前を入力してください。</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Enter a brief publishable synopsis or summary of the contents of the image</source>
        <translation>画像の内容を、そのまま掲載できる短い概要や要約として入力してください。</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Enter any number of keywords, terms or phrases used to express the subject matter in the image.</source>
        <translation>画像の主題を表すキーワード、用語、語句を入力してください。数に制限はありません。</translation>
    </message>
    <message>
        <source>Person shown</source>
        <translation>画像内の人物</translation>
    </message>
    <message>
        <source>Enter the name of the person shown in this image</source>
        <translation>この画像に写っている人物の名前を入力してください。</translation>
    </message>
    <message>
        <source>Name of featured Organisation</source>
        <translation>画像内の組織名</translation>
    </message>
    <message>
        <source>Enter the name of the organisation which is featured by this image</source>
        <translation>この画像で取り上げている組織の名前を入力してください。</translation>
    </message>
    <message>
        <source>Code of featured Organisation</source>
        <translation>画像内の組織コード</translation>
    </message>
    <message>
        <source>Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)</source>
        <translation>統制語彙の識別子、コロン、その語彙でこの画像の組織に割り当てられたコードの順に入力してください（例: nasdaq:companyA）。</translation>
    </message>
    <message>
        <source>Image Rights</source>
        <translation>画像の権利</translation>
    </message>
    <message>
        <source>Creator/Photographer</source>
        <translation>作成者/撮影者</translation>
    </message>
    <message>
        <source>Enter the name of the person that created this image</source>
        <translation>この画像を作成した人の名前を入力してください。</translation>
    </message>
    <message>
        <source>Creator&apos;s Job Title</source>
        <translation>作成者の役職</translation>
    </message>
    <message>
        <source>Enter the Job Title of the person listed in the Creator field</source>
        <translation>「作成者/撮影者」項目に入力した人の役職を入力してください。</translation>
    </message>
    <message>
        <source>Copyright Notice</source>
        <translation>著作権表示</translation>
    </message>
    <message>
        <source>Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe</source>
        <translation>この画像の現在の著作権者を示す表示を入力してください（例: ©2008 山田花子）。</translation>
    </message>
    <message>
        <source>Credit Line</source>
        <translation>クレジットライン</translation>
    </message>
    <message>
        <source>Enter who should be credited when this image is published</source>
        <translation>この画像を公開するときにクレジットとして表示する名前を入力してください。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Source.</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Copyright Info URL</source>
        <translation>著作権情報URL</translation>
    </message>
    <message>
        <source>Rights Usage Terms</source>
        <translation>権利使用条件</translation>
    </message>
    <message>
        <source>Enter instructions on how this image can legally be used</source>
        <translation>この画像を合法的に使用する方法についての指示を入力してください。</translation>
    </message>
    <message>
        <source>Event and Location</source>
        <translation>イベントと場所</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Enter the name or description of the event where this image was taken</source>
        <translation>この画像を撮影したイベントの名前または説明を入力してください。</translation>
    </message>
    <message>
        <source>City</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>Enter the name of the city pictured in this image</source>
        <translation>この画像に写っている市区町村の名前を入力してください。</translation>
    </message>
    <message>
        <source>Sublocation</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation pictured in this image</source>
        <translation>この画像に写っている場所（市区町村内の地区や名所など）の名前を入力してください。</translation>
    </message>
    <message>
        <source>Province/State</source>
        <translation>都道府県/州</translation>
    </message>
    <message>
        <source>Enter the name of the province or state pictured in this image</source>
        <translation>この画像に写っている都道府県または州の名前を入力してください。</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Enter the name of the country pictured in this image</source>
        <translation>この画像に写っている国の名前を入力してください。</translation>
    </message>
    <message>
        <source>ISO Country Code</source>
        <translation>ISO国コード</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image</source>
        <translation>この画像に写っている国のISO 3166国コード（2文字または3文字）を入力してください。</translation>
    </message>
    <message>
        <source>Locations Taken</source>
        <translation>撮影場所</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation</source>
        <translation>撮影した場所（市区町村内の地区や名所など）の名前を入力してください。</translation>
    </message>
    <message>
        <source>Enter the name of the City</source>
        <translation>撮影した市区町村の名前を入力してください。</translation>
    </message>
    <message>
        <source>Province or State</source>
        <translation>都道府県/州</translation>
    </message>
    <message>
        <source>Enter the name of the Province or State</source>
        <translation>撮影した都道府県または州の名前を入力してください。</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国名</translation>
    </message>
    <message>
        <source>Enter the name of the Country</source>
        <translation>撮影した国の名前を入力してください。</translation>
    </message>
    <message>
        <source>Country ISO - Code</source>
        <translation>ISO国コード</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country</source>
        <translation>撮影した国のISO 3166国コード（2文字または3文字）を入力してください。</translation>
    </message>
    <message>
        <source>World Region</source>
        <translation>世界の地域</translation>
    </message>
    <message>
        <source>Enter the name of the World Region</source>
        <translation>撮影場所が属する世界の地域の名前を入力してください。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Title/Object Name</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Enter a short verbal and human readable name for the image, this may be the file name</source>
        <translation>画像を表す、人が読める短い名前を入力してください。ファイル名でもかまいません。</translation>
    </message>
    <message>
        <source>Job ID / Trans Ref</source>
        <translation>ジョブID/送信参照</translation>
    </message>
    <message>
        <source>Enter a number or identifier needed for workflow control or tracking</source>
        <translation>ワークフローの管理や追跡に必要な番号または識別子を入力してください。</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>Enter information about embargoes, or other restrictions not covered by the Rights Usage field</source>
        <translation>報道解禁日時（エンバーゴ）など、「権利使用条件」項目で扱わない制限についての情報を入力してください。</translation>
    </message>
    <message>
        <source>Edit Status</source>
        <translation>編集ステータス</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Category. Limited to 3 7-bit ASCII characters.</source>
        <translation>カテゴリ。7ビットASCII文字で3文字までです。</translation>
    </message>
    <message>
        <source>Supp Cat 1</source>
        <translation>補足カテゴリ1</translation>
    </message>
    <message>
        <source>Supplemental category.</source>
        <translation>補足カテゴリ</translation>
    </message>
    <message>
        <source>Supp Cat 2</source>
        <translation>補足カテゴリ2</translation>
    </message>
    <message>
        <source>Supp Cat 3</source>
        <translation>補足カテゴリ3</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Enter Address for the person that created this image</source>
        <translation>この画像を作成した人の住所を入力してください。</translation>
    </message>
    <message>
        <source>Enter the City for the address of the person that created this image</source>
        <translation>この画像を作成した人の住所の市区町村を入力してください。</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>都道府県/州</translation>
    </message>
    <message>
        <source>Enter the State for the address of the person that created this image</source>
        <translation>この画像を作成した人の住所の都道府県または州を入力してください。</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>郵便番号</translation>
    </message>
    <message>
        <source>Enter the Postal Code for the address of the person that created this image</source>
        <translation>この画像を作成した人の住所の郵便番号を入力してください。</translation>
    </message>
    <message>
        <source>Enter the Country name for the address of the person that created this image</source>
        <translation>この画像を作成した人の住所の国名を入力してください。</translation>
    </message>
    <message>
        <source>Phone(s)</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Enter the work Phone number(s) for the person that created this image, using the international format, such as + 1 (123) 456789</source>
        <translation>この画像を作成した人の仕事用の電話番号（複数可）を、国際形式で入力してください（例: + 1 (123) 456789）。</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Copyright owner</source>
        <translation>著作権者</translation>
    </message>
    <message>
        <source>Enter the owner or owners of the copyright in the licensed image</source>
        <translation>ライセンスの対象となる画像の著作権者（複数可）を入力してください。</translation>
    </message>
    <message>
        <source>Image Creator</source>
        <translation>画像の作成者</translation>
    </message>
    <message>
        <source>Enter details about the creator or creators of this image</source>
        <translation>この画像の作成者（複数可）についての詳細を入力してください。</translation>
    </message>
    <message>
        <source>Models, Properties, and Artwork</source>
        <translation>モデル・所有物・アートワーク</translation>
    </message>
    <message>
        <source>Additional Model Info</source>
        <translation>モデルの追加情報</translation>
    </message>
    <message>
        <source>Enter information like ethnicity or other details about the model(s) in this image</source>
        <translation>この画像のモデル（複数可）について、民族的背景などの詳しい情報を入力してください。</translation>
    </message>
    <message>
        <source>Model age</source>
        <translation>モデルの年齢</translation>
    </message>
    <message>
        <source>Enter the age of the human model(s) at the time this image was made</source>
        <translation>この画像の撮影時点でのモデル（複数可）の年齢を入力してください。</translation>
    </message>
</context>
<context>
    <name>IPTCFooterView</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>カート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation>すべての項目をクリアします。</translation>
    </message>
    <message>
        <source>Load IPTC metadata from an XMP file</source>
        <translation>XMPファイルからIPTCメタデータを読み込みます。</translation>
    </message>
    <message>
        <source>Save IPTC metadata to an XMP file</source>
        <translation>IPTCメタデータをXMPファイルに保存します。</translation>
    </message>
    <message>
        <source>A newer version of this application is available</source>
        <translation>このアプリケーションの新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>Export the IPTC metadata to a memory card for transfer to camera</source>
        <translation>カメラに転送するため、IPTCメタデータをメモリーカードにエクスポートします。</translation>
    </message>
    <message>
        <source>Copy multiple preset files to the Cart before exporting.</source>
        <translation>エクスポートの前に、複数のプリセットファイルをカートにコピーします。</translation>
    </message>
</context>
<context>
    <name>IPTCFormBuilder</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1を選択</translation>
    </message>
    <message>
        <source>Choose the country code from a list of countries</source>
        <translation>国の一覧から国コードを選択します。</translation>
    </message>
</context>
<context>
    <name>IPTCISOSelectWindowController</name>
    <message>
        <source>Select Country Code</source>
        <translation>国コードの選択</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>コード:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>国の一覧</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>国コード</translation>
    </message>
</context>
<context>
    <name>IPTCIimReader</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>IPTCレコードが破損しています。</translation>
    </message>
</context>
<context>
    <name>IPTCIimWriter</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>IPTCレコードが破損しています。</translation>
    </message>
    <message>
        <source>Its Photoshop resources are damaged.</source>
        <translation>Photoshopリソースが破損しています。</translation>
    </message>
</context>
<context>
    <name>IPTCLicenseWindowController</name>
    <message>
        <source>The license text is missing from this installation.</source>
        <translation>ライセンス文がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>IPTCMainController</name>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>カードからインポート</translation>
    </message>
    <message>
        <source>Select the card to import presets from. </source>
        <translation>プリセットをインポートするカードを選択してください。</translation>
    </message>
    <message>
        <source>Note:
The presets are read from the card into the cart; nothing on the card changes.</source>
        <translation>注意:
カードのプリセットをカートに読み込みます。カードの内容は変更されません。</translation>
    </message>
    <message>
        <source>Importing completed.</source>
        <translation>インポートが完了しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation>
            <numerusform>%n個のプリセットをカートにインポートしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMessages</name>
    <message>
        <source>No such file or directory.</source>
        <translation>ファイルまたはフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>アクセス権がありません。</translation>
    </message>
    <message>
        <source>It is a folder or a path that cannot be opened as a file.</source>
        <translation>フォルダーか、ファイルとして開けないパスです。</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>開いているファイルが多すぎます。</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>デバイスに空き容量がありません。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>A preset file holds at most %1 bytes; this one has %2.</source>
        <translation>プリセットファイルは最大%1バイトですが、このファイルは%2バイトです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is not a photo Tagwell can read.</source>
        <translation>Tagwellで読み取れる写真ではありません。</translation>
    </message>
    <message>
        <source>It is not an XMP document.</source>
        <translation>XMPドキュメントではありません。</translation>
    </message>
    <message>
        <source>Its XMP packet is larger than 2 MiB.</source>
        <translation>XMPパケットが2 MiBを超えています。</translation>
    </message>
    <message>
        <source>Its XMP packet is cut off in the middle of a character.</source>
        <translation>XMPパケットが文字の途中で切れています。</translation>
    </message>
    <message>
        <source>Its XMP is not valid UTF-8.</source>
        <translation>XMPが有効なUTF-8ではありません。</translation>
    </message>
    <message>
        <source>Its XMP holds characters that XML does not allow.</source>
        <translation>XMPにXMLで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>Its XMP is not well-formed (toolkit error %1).</source>
        <translation>XMPが整形式ではありません（ツールキットのエラー%1）。</translation>
    </message>
    <message>
        <source>Its XMP nests deeper than any real metadata.</source>
        <translation>XMPの入れ子が、実際のメタデータではありえないほど深くなっています。</translation>
    </message>
    <message>
        <source>Its XMP holds more properties in one place than any real metadata.</source>
        <translation>XMPの1か所に、実際のメタデータではありえないほど多くのプロパティがあります。</translation>
    </message>
    <message>
        <source>Its XMP declares more namespaces than any real metadata.</source>
        <translation>XMPで、実際のメタデータではありえないほど多くの名前空間が宣言されています。</translation>
    </message>
    <message>
        <source>Its XMP declares a document type, which XMP never does.</source>
        <translation>XMPでドキュメント型が宣言されています。XMPではドキュメント型を宣言しません。</translation>
    </message>
    <message>
        <source>There was not enough memory to read its XMP.</source>
        <translation>XMPを読み取るためのメモリーが不足しました。</translation>
    </message>
    <message>
        <source>The metadata could not be written as XMP.</source>
        <translation>メタデータをXMPとして書き込めませんでした。</translation>
    </message>
    <message>
        <source>It needs more memory than Tagwell gives a photo&apos;s metadata.</source>
        <translation>Tagwellが写真のメタデータに割り当てるよりも多くのメモリーが必要です。</translation>
    </message>
    <message>
        <source>The reader stopped: %1.</source>
        <translation>読み取りプログラムが停止しました: %1。</translation>
    </message>
    <message>
        <source>The reader took longer than %1 s.</source>
        <translation>読み取りプログラムの処理が%1秒を超えました。</translation>
    </message>
    <message>
        <source>The reader broke off.</source>
        <translation>読み取りプログラムが途中で終了しました。</translation>
    </message>
    <message>
        <source>The reader could not be started: %1.</source>
        <translation>読み取りプログラムを起動できませんでした: %1。</translation>
    </message>
    <message>
        <source>Your edits will be replaced.<byte value="xd"/>
Text that is too long may be cut off.<byte value="xd"/>
<byte value="xd"/>
Note:<byte value="xd"/>
Only IPTC metadata that Tagwell can work with will be loaded.</source>
        <translation>編集内容は置き換えられます。
長すぎるテキストは切り詰められることがあります。

注意:
Tagwellで扱えるIPTCメタデータだけが読み込まれます。</translation>
    </message>
    <message>
        <source>It holds no XMP metadata.</source>
        <translation>XMPメタデータが含まれていません。</translation>
    </message>
    <message>
        <source>Your edits will be discarded. Do you want to continue?</source>
        <translation>編集内容は破棄されます。続行しますか？</translation>
    </message>
    <message>
        <source>Your changes will not be saved. Do you want to exit the application?</source>
        <translation>変更内容は保存されません。アプリケーションを終了しますか？</translation>
    </message>
    <message>
        <source>To export your changes, save your changes before exporting. Do you want to continue?</source>
        <translation>変更内容をエクスポートするには、エクスポートの前に変更内容を保存してください。続行しますか？</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>%1 is not a preset (.xmp); to load a photo&apos;s metadata, drop the photo on the Tagwell form.</source>
        <translation>%1はプリセット（.xmp）ではありません。写真のメタデータを読み込むには、写真をTagwellのフォームにドロップしてください。</translation>
    </message>
    <message>
        <source>Only US-ASCII characters are allowed in %1.</source>
        <translation>「%1」にはUS-ASCII文字だけを使用できます。</translation>
    </message>
    <message>
        <source>Tagwell&apos;s photo reader is missing: %1.</source>
        <translation>Tagwellの写真読み取りプログラムが見つかりません: %1。</translation>
    </message>
</context>
<context>
    <name>IPTCOpenPanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>XMPファイル (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCPhotoWriter</name>
    <message>
        <source>Its Exif block is damaged.</source>
        <translation>Exifブロックが破損しています。</translation>
    </message>
    <message>
        <source>Its Photoshop resources span several segments.</source>
        <translation>Photoshopリソースが複数のセグメントにまたがっています。</translation>
    </message>
    <message>
        <source>Its XMP would be larger than one JPEG segment holds.</source>
        <translation>書き込むと、XMPがJPEGの1セグメントに収まらなくなります。</translation>
    </message>
    <message>
        <source>Its Photoshop resources would be larger than one JPEG segment holds.</source>
        <translation>書き込むと、PhotoshopリソースがJPEGの1セグメントに収まらなくなります。</translation>
    </message>
    <message>
        <source>Its other Exif tags would not stay as they are.</source>
        <translation>書き込むと、ほかのExifタグも変わってしまいます。</translation>
    </message>
    <message>
        <source>It is a link; Tagwell writes only the file itself.</source>
        <translation>リンクです。Tagwellはリンク経由では書き込まず、ファイルの実体にだけ書き込みます。</translation>
    </message>
    <message>
        <source>It is larger than any photo Tagwell writes.</source>
        <translation>Tagwellが書き込める写真のサイズの上限を超えています。</translation>
    </message>
    <message>
        <source>It is on a read-only volume.</source>
        <translation>読み取り専用のボリューム上にあります。</translation>
    </message>
    <message>
        <source>There is not enough free space beside it for the new file.</source>
        <translation>同じフォルダーに新しいファイルを作成するための空き容量が足りません。</translation>
    </message>
    <message>
        <source>It is read-only.</source>
        <translation>読み取り専用です。</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>ファイルのあるフォルダーが読み取り専用です。</translation>
    </message>
    <message>
        <source>Writing it would change more than its metadata.</source>
        <translation>書き込むと、メタデータ以外の部分も変わってしまいます。</translation>
    </message>
    <message>
        <source>Read back, it would not carry %1 as written.</source>
        <translation>読み戻すと、「%1」が書き込んだ値と一致しません。</translation>
    </message>
    <message>
        <source>exiv2 could not write this TIFF.</source>
        <translation>exiv2でこのTIFFを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Writing it would change its image data.</source>
        <translation>書き込むと、画像データが変わってしまいます。</translation>
    </message>
    <message>
        <source>Its IPTC digest would not match its IIM.</source>
        <translation>書き込むと、IPTCダイジェストがIIMと一致しなくなります。</translation>
    </message>
</context>
<context>
    <name>IPTCPresetRules</name>
    <message>
        <source>%1 (%2) takes up to three letters A to Z.</source>
        <translation>「%1」（%2）に入力できるのは、A～Zの英字3文字までです。</translation>
    </message>
    <message>
        <source>%1 (%2) holds a character that XML does not allow.</source>
        <translation>「%1」（%2）にXMLで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 (%2) holds at most %3 characters; the text has %4.</source>
        <translation>「%1」（%2）は最大%3文字ですが、テキストは%4文字あります。</translation>
    </message>
</context>
<context>
    <name>IPTCRequestOperation</name>
    <message>
        <source>The response is larger than 1 MiB.</source>
        <translation>応答が1 MiBを超えています。</translation>
    </message>
</context>
<context>
    <name>IPTCResult</name>
    <message>
        <source>Exporting completed.</source>
        <translation>エクスポートが完了しました。</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1.&apos;</source>
        <translation>「%1」を読み取れません。</translation>
    </message>
    <message>
        <source>Unable to save the file. Saving in this location is not allowed.</source>
        <translation>ファイルを保存できません。この場所への保存は許可されていません。</translation>
    </message>
    <message>
        <source>Unable to save the file.</source>
        <translation>ファイルを保存できません。</translation>
    </message>
    <message>
        <source>Unable to save the file. Only US-ASCII characters are allowed in %1.</source>
        <translation>ファイルを保存できません。「%1」にはUS-ASCII文字だけを使用できます。</translation>
    </message>
    <message>
        <source>[%1]Unable to save the file. Cut off the text.</source>
        <translation>ファイルを保存できません。「%1」のテキストを短くしてください。</translation>
    </message>
    <message>
        <source>Unable to export.</source>
        <translation>エクスポートできません。</translation>
    </message>
    <message>
        <source>Unable to export. Preset file in cart &quot; No: [%1] &quot; is corrupted. Please copy the preset file to cart &quot; No: [%1] &quot; again.</source>
        <translation>エクスポートできません。カートの&quot; No: [%1] &quot;のプリセットファイルが破損しています。プリセットファイルをもう一度カートの&quot; No: [%1] &quot;にコピーしてください。</translation>
    </message>
    <message>
        <source>Unable to import.</source>
        <translation>インポートできません。</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.</source>
        <translation>プリセットファイルをコピーできません。カートに入れられるのはプリセット（名前が.xmpまたは.XMPで終わるファイル）だけです。</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. The original file is not found.</source>
        <translation>プリセットファイルをコピーできません。元のファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Unable to copy the preset file.</source>
        <translation>プリセットファイルをコピーできません。</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use and try again.</source>
        <translation>プリセットファイルをコピーできません。カートを整理できませんでした。使用中のほかのアプリケーションをすべて閉じてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>IPTCSavePanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>XMPファイル (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCStagedFile</name>
    <message>
        <source>Its owner or group could not be kept: %1</source>
        <translation>所有者またはグループを保持できませんでした: %1</translation>
    </message>
    <message>
        <source>Its extended attributes could not be kept: %1</source>
        <translation>拡張属性を保持できませんでした: %1</translation>
    </message>
    <message>
        <source>The new file did not read back as written.</source>
        <translation>新しいファイルを読み戻した内容が、書き込んだ内容と一致しませんでした。</translation>
    </message>
    <message>
        <source>It was changed by another program meanwhile.</source>
        <translation>処理中に別のプログラムによって変更されました。</translation>
    </message>
</context>
<context>
    <name>IPTCVolumeList</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s)</source>
        <translation>
            <numerusform>プリセット%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCWindow</name>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make IPTC metadata presets and copy them to a camera&apos;s memory card.
Files named .xmp or .XMP are opened in the form.</source>
        <translation>IPTCメタデータのプリセットを作成し、カメラのメモリーカードにコピーします。
名前が.xmpまたは.XMPで終わるファイルはフォームで開きます。</translation>
    </message>
    <message>
        <source>Preset files to open.</source>
        <translation>開くプリセットファイル</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE...]</translation>
    </message>
</context>
</TS>
