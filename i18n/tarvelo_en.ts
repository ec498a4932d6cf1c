<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppInfo</name>
    <message>
        <source>为歌词逐句加上时间标签，制作 LRC 歌词文件。</source>
        <translation>Time song lyrics line by line into LRC files.</translation>
    </message>
</context>
<context>
    <name>ClickTrack</name>
    <message>
        <source>无法写入校准用的咔嗒声文件 %1</source>
        <translation>Cannot write the calibration click file %1</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>未知错误。</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>显示版本后退出。</source>
        <translation>Print the version and exit.</translation>
    </message>
    <message>
        <source>歌词 (%1) 或歌曲 (%2)，顺序不限。</source>
        <translation>Lyrics (%1) or songs (%2), in any order.</translation>
    </message>
    <message>
        <source>用法：tarvelo --embed 歌词 歌曲</source>
        <translation>Usage: tarvelo --embed LYRICS SONG</translation>
    </message>
    <message>
        <source>用法：tarvelo --extract 歌曲 [输出.lrc]</source>
        <translation>Usage: tarvelo --extract SONG [OUT.lrc]</translation>
    </message>
    <message>
        <source>tarvelo --embed 歌词 歌曲：把歌词文件写入歌曲的标签，不打开窗口。</source>
        <translation>tarvelo --embed LYRICS SONG: writes the lyric file into the song&apos;s tags, without a window.</translation>
    </message>
    <message>
        <source>tarvelo --extract 歌曲 [输出.lrc]：取出歌曲标签中的歌词（未给输出文件时写到标准输出），不打开窗口。</source>
        <translation>tarvelo --extract SONG [OUT.lrc]: writes the lyrics in the song&apos;s tags to OUT.lrc (standard output when it is missing), without a window.</translation>
    </message>
    <message>
        <source>tarvelo --convert 输入 输出：按扩展名（.lrc .srt .ass .ttml .yrc .qrc .lys）转换歌词文件，不打开窗口。</source>
        <translation>tarvelo --convert IN OUT: convert a lyric file by the extensions (.lrc .srt .ass .ttml .yrc .qrc .lys), without a window.</translation>
    </message>
    <message>
        <source>用法：tarvelo --convert 输入 输出</source>
        <translation>Usage: tarvelo --convert IN OUT</translation>
    </message>
    <message>
        <source>tarvelo --check 文件：列出歌词文件的时间问题，每行一个，有问题时退出码为 1，不打开窗口。</source>
        <translation>tarvelo --check FILE: list the problems of a lyric file&apos;s times, one a line, exit status 1 when there are any, without a window.</translation>
    </message>
    <message>
        <source>用法：tarvelo --check 文件</source>
        <translation>Usage: tarvelo --check FILE</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>载入_LRC...</source>
        <translation>Load Lyrics...</translation>
    </message>
    <message>
        <source>载入LRC歌词</source>
        <translation>Load Lyrics</translation>
    </message>
    <message>
        <source>载入_MP3...</source>
        <translation>Load Music...</translation>
    </message>
    <message>
        <source>载入MP3</source>
        <translation>Load Music</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>另存为逐字格式…</source>
        <translation>Save Word-Timed As…</translation>
    </message>
    <message>
        <source>A2 格式 &lt;mm:ss.xx&gt;…</source>
        <translation>A2 Format &lt;mm:ss.xx&gt;…</translation>
    </message>
    <message>
        <source>ESLyric 格式 [mm:ss.xx]…</source>
        <translation>ESLyric Format [mm:ss.xx]…</translation>
    </message>
    <message>
        <source>导出普通 LRC…</source>
        <translation>Export Plain LRC…</translation>
    </message>
    <message>
        <source>退出(&amp;x)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>粘贴(&amp;V)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>当前日期和时间</source>
        <translation>Current Date and Time</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>媒体</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Add Tag</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Delete Tag</translation>
    </message>
    <message>
        <source>清除所有标签</source>
        <translation>Clear All Tags</translation>
    </message>
    <message>
        <source>逐字模式</source>
        <translation>Word-by-Word Mode</translation>
    </message>
    <message>
        <source>重新打标签</source>
        <translation>Re-stamp</translation>
    </message>
    <message>
        <source>提前0.1秒</source>
        <translation>0.1 s Earlier</translation>
    </message>
    <message>
        <source>推后0.1秒</source>
        <translation>0.1 s Later</translation>
    </message>
    <message>
        <source>提前0.01秒</source>
        <translation>0.01 s Earlier</translation>
    </message>
    <message>
        <source>推后0.01秒</source>
        <translation>0.01 s Later</translation>
    </message>
    <message>
        <source>平移时间…</source>
        <translation>Shift Times…</translation>
    </message>
    <message>
        <source>按时间排序</source>
        <translation>Sort by Time</translation>
    </message>
    <message>
        <source>编码(&amp;G)</source>
        <translation>Encodin&amp;g</translation>
    </message>
    <message>
        <source>简体中文&gt;&gt;繁体中文</source>
        <translation>Simplified &gt;&gt; Traditional Chinese</translation>
    </message>
    <message>
        <source>繁体中文&gt;&gt;简体中文</source>
        <translation>Traditional &gt;&gt; Simplified Chinese</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文 (Simplified Chinese)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>繁體中文 (Traditional Chinese)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>媒体(&amp;M)</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>播放/暂停</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>快进3秒</source>
        <translation>Forward 3 s</translation>
    </message>
    <message>
        <source>快退3秒</source>
        <translation>Back 3 s</translation>
    </message>
    <message>
        <source>测试同步</source>
        <translation>Test Sync</translation>
    </message>
    <message>
        <source>显示波形</source>
        <translation>Show Waveform</translation>
    </message>
    <message>
        <source>重播本行</source>
        <translation>Replay This Line</translation>
    </message>
    <message>
        <source>重播上一行</source>
        <translation>Replay the Line Above</translation>
    </message>
    <message>
        <source>减速</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>正常速度</source>
        <translation>Normal Speed</translation>
    </message>
    <message>
        <source>校准按键延迟…</source>
        <translation>Calibrate Key Lag…</translation>
    </message>
    <message>
        <source>吸附到起音</source>
        <translation>Snap to Onsets</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于(&amp;Y)</source>
        <translation>&amp;About Tarvelo</translation>
    </message>
    <message>
        <source>联系作者...</source>
        <translation>Contact the Author...</translation>
    </message>
    <message>
        <source>歌词右键菜单</source>
        <translation>Lyric sheet’s popup menu</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>快捷键…</source>
        <translation>Keyboard Shortcuts…</translation>
    </message>
    <message>
        <source>快捷键一览</source>
        <translation>Shortcut List</translation>
    </message>
    <message>
        <source>没有载入歌曲：请先载入音乐%1</source>
        <translation>No song loaded: load music first%1</translation>
    </message>
    <message>
        <source>从歌曲读取歌词</source>
        <translation>Read Lyrics from the Song</translation>
    </message>
    <message>
        <source>写入歌曲标签…</source>
        <translation>Write into the Song’s Tags…</translation>
    </message>
    <message>
        <source>显示频谱</source>
        <translation>Show Spectrogram</translation>
    </message>
    <message>
        <source>保存到原文件</source>
        <translation>Save to Its Own File</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>放大文字</source>
        <translation>Larger Text</translation>
    </message>
    <message>
        <source>缩小文字</source>
        <translation>Smaller Text</translation>
    </message>
    <message>
        <source>文字原始大小</source>
        <translation>Normal Text Size</translation>
    </message>
    <message>
        <source>显示行号</source>
        <translation>Show Line Numbers</translation>
    </message>
    <message>
        <source>粘贴翻译…</source>
        <translation>Paste Translation…</translation>
    </message>
    <message>
        <source>删除翻译</source>
        <translation>Remove Translation</translation>
    </message>
    <message>
        <source>生成拼音</source>
        <translation>Add Romanization</translation>
    </message>
    <message>
        <source>显示翻译和拼音</source>
        <translation>Show Translations and Romanization</translation>
    </message>
    <message>
        <source>导出为</source>
        <translation>Export As</translation>
    </message>
    <message>
        <source>SRT 字幕 (.srt)…</source>
        <translation>SRT Subtitles (.srt)…</translation>
    </message>
    <message>
        <source>ASS 卡拉OK字幕 (.ass)…</source>
        <translation>ASS Karaoke Subtitles (.ass)…</translation>
    </message>
    <message>
        <source>TTML，Apple Music 与 AMLL (.ttml)…</source>
        <translation>TTML, Apple Music and AMLL (.ttml)…</translation>
    </message>
    <message>
        <source>YRC，网易云音乐 (.yrc)…</source>
        <translation>YRC, NetEase Cloud Music (.yrc)…</translation>
    </message>
    <message>
        <source>QRC，QQ 音乐 (.qrc)…</source>
        <translation>QRC, QQ Music (.qrc)…</translation>
    </message>
    <message>
        <source>LYS，Lyricify Syllable (.lys)…</source>
        <translation>LYS, Lyricify Syllable (.lys)…</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Check Times</translation>
    </message>
    <message>
        <source>导出行尾…</source>
        <translation>Line Ends in Exports…</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>无法载入“%1”：%2</source>
        <translation>Cannot load “%1”: %2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
    <message>
        <source>无法读取“%1”：%2</source>
        <translation>Cannot read “%1”: %2</translation>
    </message>
    <message>
        <source>无法从 %1 转换到 %2：%3</source>
        <translation>Cannot convert from %1 to %2: %3</translation>
    </message>
    <message>
        <source>文本在一个字符中间结束</source>
        <translation>the text ends in the middle of a character</translation>
    </message>
    <message>
        <source>含有无法转换的字符</source>
        <translation>it holds a character that cannot be converted</translation>
    </message>
    <message>
        <source>第 %1 字节</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>含有 NUL 字节，不是歌词文本</source>
        <translation>it holds NUL bytes: not a lyric text</translation>
    </message>
    <message>
        <source>第 %1 行含有 NUL 字符 (U+0000)，请删除后再保存</source>
        <translation>line %1 holds a NUL character (U+0000); delete it and save again</translation>
    </message>
    <message>
        <source>不是有效的 UTF-8 文本（%1）</source>
        <translation>not valid UTF-8 text (%1)</translation>
    </message>
    <message>
        <source>不是有效的 %1 文本（%2，%3）</source>
        <translation>not valid %1 text (%2, %3)</translation>
    </message>
    <message>
        <source>无法识别文本编码：既不是 UTF-8（%1无效），也不是 GB18030/GBK（%2无效）</source>
        <translation>unknown text encoding: neither UTF-8 (invalid at %1) nor GB18030/GBK (invalid at %2)</translation>
    </message>
    <message>
        <source>%1 无法以 %2 编码保存</source>
        <translation>%1 cannot be saved in %2</translation>
    </message>
    <message>
        <source>音频输出 &quot;%1&quot; 无法创建: %2</source>
        <translation>Cannot create the audio output &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>GStreamer 缺少 playbin 元件 (gstreamer1.0-plugins-base)。</source>
        <translation>GStreamer lacks the playbin element (gstreamer1.0-plugins-base).</translation>
    </message>
    <message>
        <source>%1 播放 MIDI 需要 General MIDI 音色库 (SoundFont), 例如 Debian 软件包 timgm6mb-soundfont。</source>
        <translation>%1 Playing MIDI needs a General MIDI sound font (SoundFont), such as the Debian package timgm6mb-soundfont.</translation>
    </message>
    <message>
        <source>无法接收 GStreamer 的消息 (bus watch)。</source>
        <translation>Cannot receive the messages of GStreamer (bus watch).</translation>
    </message>
    <message>
        <source>GStreamer 无法启动: %1</source>
        <translation>GStreamer cannot start: %1</translation>
    </message>
    <message>
        <source>无法在 %1 秒内准备好播放。</source>
        <translation>Not ready to play within %1 seconds.</translation>
    </message>
    <message>
        <source>无法切换播放状态。</source>
        <translation>Cannot change the playing state.</translation>
    </message>
    <message>
        <source>无法定位到 %1 毫秒处。</source>
        <translation>Cannot seek to %1 ms.</translation>
    </message>
    <message>
        <source>定位到 %1 毫秒处失败。</source>
        <translation>Seeking to %1 ms failed.</translation>
    </message>
    <message>
        <source>没有打开的歌曲。</source>
        <translation>No song is open.</translation>
    </message>
    <message>
        <source>简繁转换无法进行: 缺少 OpenCC 配置 %1 (%2)</source>
        <translation>Cannot convert between Simplified and Traditional: the OpenCC configuration %1 is missing (%2)</translation>
    </message>
    <message>
        <source>歌词中含有 NUL 字符 (U+0000)，无法转换；请删除后再试</source>
        <translation>The lyrics hold a NUL character (U+0000) and cannot be converted; delete it and try again</translation>
    </message>
    <message>
        <source>简繁转换失败: %1</source>
        <translation>Conversion between Simplified and Traditional failed: %1</translation>
    </message>
    <message>
        <source>歌词第%1行：%2。</source>
        <translation>Lyric line %1: %2.</translation>
    </message>
    <message>
        <source>另有%1行含有这类字符，处理相同。</source>
        <translation>%1 more lines hold such characters and are treated alike.</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1（%2）会在编辑器中把这一行断成两行，这个字符将丢失</source>
        <translation>%1 (%2) would break the line in two in the editor, and the character would be lost</translation>
    </message>
    <message>
        <source>%1（%2）在编辑器中以 %3 代替显示，保存时写回原字符</source>
        <translation>%1 (%2) shows as %3 in the editor and is written back on saving</translation>
    </message>
    <message>
        <source>段落分隔符</source>
        <translation>paragraph separator</translation>
    </message>
    <message>
        <source>非字符</source>
        <translation>noncharacter</translation>
    </message>
    <message>
        <source>GStreamer 缺少 scaletempo 元件 (gstreamer1.0-plugins-good)。</source>
        <translation>GStreamer lacks the scaletempo element (gstreamer1.0-plugins-good).</translation>
    </message>
    <message>
        <source>播放速度必须大于 0。</source>
        <translation>The playback speed must be above 0.</translation>
    </message>
    <message>
        <source>无法建立解码管道。</source>
        <translation>Cannot build the decoding pipeline.</translation>
    </message>
    <message>
        <source>无法开始解码。</source>
        <translation>Cannot start decoding.</translation>
    </message>
    <message>
        <source>无法读取解码后的声音。</source>
        <translation>Cannot read the decoded sound.</translation>
    </message>
    <message>
        <source>文件的最后一个字符不完整（UTF-8 编码在字符中间截断），已显示为“�”(U+FFFD)，请检查最后一行。</source>
        <translation>The last character of the file is incomplete (the UTF-8 breaks off inside it) and shows as “�” (U+FFFD); please check the last line.</translation>
    </message>
    <message>
        <source>是文件夹，不是文件</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>是%1，不是普通文件</source>
        <translation>it is a %1, not a regular file</translation>
    </message>
    <message>
        <source>命名管道 (FIFO)</source>
        <translation>named pipe (FIFO)</translation>
    </message>
    <message>
        <source>字符设备</source>
        <translation>character device</translation>
    </message>
    <message>
        <source>块设备</source>
        <translation>block device</translation>
    </message>
    <message>
        <source>套接字</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>特殊文件</source>
        <translation>special file</translation>
    </message>
    <message>
        <source>文件大小为 %1 MiB（%2 字节），超过歌词文件的上限 %3 MiB</source>
        <translation>the file is %1 MiB (%2 bytes), over the %3 MiB limit for lyric files</translation>
    </message>
    <message>
        <source>文件在读取时超过了歌词文件的上限 %1 MiB</source>
        <translation>the file grew past the %1 MiB limit for lyric files while being read</translation>
    </message>
    <message>
        <source>%1，“%2”是指向“%3”的链接</source>
        <translation>%1; “%2” is a link to “%3”</translation>
    </message>
    <message>
        <source>文件夹“%1”不存在（%2）</source>
        <translation>the folder “%1” does not exist (%2)</translation>
    </message>
    <message>
        <source>没有写入这个文件的权限（%1），文件未改动</source>
        <translation>no permission to write this file (%1); the file is unchanged</translation>
    </message>
    <message>
        <source>文件属于用户 %1、组 %2，保存后的文件无法保留这个所有者和组，文件未改动</source>
        <translation>the file belongs to user %1, group %2, which the saved file could not keep; the file is unchanged</translation>
    </message>
    <message>
        <source>文件已写入，但其所在文件夹未能写入磁盘（%1）</source>
        <translation>the file was written, but its folder could not be written to disk (%1)</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>这是加密的 QRC 文件（QQ 音乐）：只能读取明文 XML 形式的 QRC</source>
        <translation>an encrypted QRC file (QQ Music): only QRC in its plain XML form can be read</translation>
    </message>
    <message>
        <source>这是 KRC 文件（酷狗音乐），它总是加密的，无法读取</source>
        <translation>a KRC file (Kugou Music), which is always encrypted and cannot be read</translation>
    </message>
    <message>
        <source>不是格式正确的 XML</source>
        <translation>not well-formed XML</translation>
    </message>
    <message>
        <source>这个 XML 文件不是 TTML（根元素不是 &lt;tt&gt;）</source>
        <translation>XML that is not TTML (its root element is not &lt;tt&gt;)</translation>
    </message>
    <message>
        <source>这个 XML 文件不是 QRC（没有 LyricContent）</source>
        <translation>XML that is not QRC (it has no LyricContent)</translation>
    </message>
    <message>
        <source>时间无法识别</source>
        <translation>a time that cannot be read</translation>
    </message>
    <message>
        <source>这一行不是这种格式的歌词行</source>
        <translation>this line is not a lyric line of this format</translation>
    </message>
    <message>
        <source>文件中没有带时间的歌词</source>
        <translation>the file has no timed lyrics</translation>
    </message>
    <message>
        <source>……共 %1 行</source>
        <translation>… %1 lines in all</translation>
    </message>
    <message>
        <source>有些行含有 %1 编码无法保存的字符：%2</source>
        <translation>some lines hold characters %1 cannot hold: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>第 %1 行的%2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>DraftOffer</name>
    <message>
        <source>恢复未保存的歌词？</source>
        <translation>Recover the unsaved lyrics?</translation>
    </message>
    <message>
        <source>写于 %1</source>
        <translation>Written at %1</translation>
    </message>
    <message>
        <source>歌曲：%1</source>
        <translation>Song: %1</translation>
    </message>
    <message>
        <source>“%1”（%2）</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>以下恢复草稿大于歌词文件的上限 %1，不予恢复，文件保留原处：
%2</source>
        <translation>These recovery drafts are larger than a lyric file may be (%1); they are not recovered and stay where they are:
%2</translation>
    </message>
</context>
<context>
    <name>DraftStore</name>
    <message>
        <source>无法使用恢复草稿文件夹“%1”：%2</source>
        <translation>Cannot use the recovery draft folder “%1”: %2</translation>
    </message>
</context>
<context>
    <name>LrcSaveTarget</name>
    <message>
        <source>保存LRC歌词</source>
        <translation>Save LRC Lyrics</translation>
    </message>
    <message>
        <source>文件 &quot;%1&quot; 已存在。要替换它吗?</source>
        <translation>The file &quot;%1&quot; exists. Replace it?</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-8 (*.lrc)</source>
        <translation>LRC lyrics, UTF-8 (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-8 带 BOM (*.lrc)</source>
        <translation>LRC lyrics, UTF-8 with BOM (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，GB18030/GBK (*.lrc)</source>
        <translation>LRC lyrics, GB18030/GBK (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-16 LE 带 BOM (*.lrc)</source>
        <translation>LRC lyrics, UTF-16 LE with BOM (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-16 BE 带 BOM (*.lrc)</source>
        <translation>LRC lyrics, UTF-16 BE with BOM (*.lrc)</translation>
    </message>
</context>
<context>
    <name>LyricExport</name>
    <message>
        <source>导出歌词</source>
        <translation>Export Lyrics</translation>
    </message>
    <message numerus="yes">
        <source>检查时间发现 %n 个问题（见列表）。仍然导出吗?</source>
        <translation>
            <numerusform>Checking the times found %n problem (see the list). Export all the same?</numerusform>
            <numerusform>Checking the times found %n problems (see the list). Export all the same?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LyricFileCommands</name>
    <message>
        <source>无法转换为“%1”：扩展名须为 .lrc .srt .ass .ttml .yrc .qrc .lys 之一</source>
        <translation>Cannot convert to “%1”: the extension must be one of .lrc .srt .ass .ttml .yrc .qrc .lys</translation>
    </message>
</context>
<context>
    <name>LyricFormatCommands</name>
    <message>
        <source>歌词已导出到 %1</source>
        <translation>Lyrics exported to %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlaybackStatus</name>
    <message>
        <source>速度 %1×</source>
        <translation>Speed %1×</translation>
    </message>
    <message>
        <source>延迟补偿 %1 ms</source>
        <translation>Key lag %1 ms</translation>
    </message>
    <message>
        <source>播放位置 2 秒没有前进：歌曲文件可能不完整或已损坏。</source>
        <translation>The playing position has not moved for 2 seconds: the song file may be incomplete or damaged.</translation>
    </message>
    <message>
        <source>没有可用的音频输出，听不到声音</source>
        <translation>No audio output available: nothing can be heard</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>无法读取设置文件 %1，本次使用默认设置</source>
        <translation>Cannot read the settings file %1; the defaults are used this time</translation>
    </message>
    <message>
        <source>设置文件 %1 已损坏，本次使用默认设置</source>
        <translation>The settings file %1 is damaged; the defaults are used this time</translation>
    </message>
    <message>
        <source>设置文件 %1 不是普通文件，本次使用默认设置</source>
        <translation>The settings file %1 is not a regular file; the defaults are used this time</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>“%1”在载入或上次保存之后已被其他程序改动。
仍要保存吗？那些改动将被当前歌词覆盖。</source>
        <translation>“%1” was changed by another program since it was loaded or last saved.
Save anyway? Those changes will be replaced by these lyrics.</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <source>Tarvelo 不能读写这种文件的标签</source>
        <translation>Tarvelo cannot read or write the tags of this kind of file</translation>
    </message>
    <message>
        <source>歌曲属于用户 %1、组 %2，写入后的文件无法保留这个所有者和组，歌曲未改动</source>
        <translation>the song belongs to user %1, group %2, which the written file could not keep; the song is unchanged</translation>
    </message>
    <message>
        <source>内容不是这种格式的歌曲，或已损坏，歌曲未改动</source>
        <translation>its content is not a song of this format, or is damaged; the song is unchanged</translation>
    </message>
    <message>
        <source>文件不完整（在格式所说的结尾之前就结束了），歌曲未改动</source>
        <translation>the file is cut short (it ends before its format says it does); the song is unchanged</translation>
    </message>
    <message>
        <source>写入失败（%1），歌曲未改动</source>
        <translation>writing failed (%1); the song is unchanged</translation>
    </message>
    <message>
        <source>写入的副本读回时与写入的内容不符，歌曲未改动</source>
        <translation>the written copy did not read back as written; the song is unchanged</translation>
    </message>
    <message>
        <source>歌曲已写入，但其所在文件夹未能写入磁盘（%1）</source>
        <translation>the song was written, but its folder could not be flushed to disk (%1)</translation>
    </message>
    <message>
        <source>无法处理歌曲“%1”的标签：%2</source>
        <translation>Cannot handle the tags of the song “%1”: %2</translation>
    </message>
    <message>
        <source>歌曲“%1”的标签中没有歌词</source>
        <translation>The tags of the song “%1” hold no lyrics</translation>
    </message>
</context>
<context>
    <name>SyntaxLoss</name>
    <message>
        <source>第 %1 行：</source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>第一个字的时间 %1 与行时间 %2 不同；%3 格式以行时间作为第一个字的开始，%1 将被舍去</source>
        <translation>the first word&apos;s time %1 differs from the line time %2; %3 starts the first word at the line time, so %1 is dropped</translation>
    </message>
    <message>
        <source>歌词中的“%1”在 %2 格式中会被读作时间标签</source>
        <translation>“%1” among the words would read as a time tag in %2</translation>
    </message>
    <message>
        <source>以 %1 格式保存时，下列各行的时间无法原样保留：</source>
        <translation>Saved in %1, these lines cannot keep their timing as it is:</translation>
    </message>
    <message>
        <source>仍要保存吗？</source>
        <translation>Save anyway?</translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 处</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarvelo 只打开歌词 (%1) 和歌曲 (%2)，不能打开：
%3</source>
        <translation>Tarvelo opens only lyrics (%1) and songs (%2), not:
%3</translation>
    </message>
    <message>
        <source>载入音乐</source>
        <translation>Load Music</translation>
    </message>
    <message>
        <source>所支持音乐类型 (%1)</source>
        <translation>Supported music (%1)</translation>
    </message>
    <message>
        <source>载入歌词 Ctrl+O → 载入音乐 Ctrl+M → 每句开始唱时按 F2 → F9 测试同步 → Ctrl+S 保存</source>
        <translation>Load lyrics Ctrl+O → load music Ctrl+M → press F2 as each line starts → F9 test the sync → Ctrl+S save</translation>
    </message>
    <message>
        <source>歌手:</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>歌曲名:</source>
        <translation>Song:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>编辑人:</source>
        <translation>LRC by:</translation>
    </message>
    <message>
        <source>歌曲总长度:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>当前播放位置:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>一次给出了 %1 首歌曲，只载入了最后一首。</source>
        <translation>%1 songs were given at once; only the last one was loaded.</translation>
    </message>
</context>
<context>
    <name>TimeProblemText</name>
    <message>
        <source>时间早于上一行 (%1)</source>
        <translation>time earlier than the line above (%1)</translation>
    </message>
    <message>
        <source>时间与上一行相同 (%1)</source>
        <translation>same time as the line above (%1)</translation>
    </message>
    <message>
        <source>时间小于零 (%1)</source>
        <translation>time below zero (%1)</translation>
    </message>
    <message>
        <source>时间超过歌曲结尾 (%1)</source>
        <translation>time past the song&apos;s end (%1)</translation>
    </message>
    <message>
        <source>逐字时间不在本行之内 (%1)</source>
        <translation>word time outside its line (%1)</translation>
    </message>
    <message>
        <source>逐字时间先后颠倒 (%1)</source>
        <translation>word times out of order (%1)</translation>
    </message>
    <message>
        <source>有歌词却没有时间</source>
        <translation>lyrics without a time</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>UserKeys</name>
    <message>
        <source>设置文件中的这些快捷键未被采用：%1</source>
        <translation>These shortcuts in the settings file were not used: %1</translation>
    </message>
</context>
<context>
    <name>app::AboutDialog</name>
    <message>
        <source>关于 Tarvelo</source>
        <translation>About Tarvelo</translation>
    </message>
    <message>
        <source>本程序是自由软件，依照 GNU 通用公共许可证第 3 版或更新版本 (%1) 发布，不提供任何担保。</source>
        <translation>This program is free software, released under the GNU General Public License version 3 or later (%1), with no warranty.</translation>
    </message>
    <message>
        <source>运行环境：</source>
        <translation>Runs with:</translation>
    </message>
</context>
<context>
    <name>app::CalibrationDialog</name>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>校准按键延迟</source>
        <translation>Calibrate Key Lag</translation>
    </message>
    <message>
        <source>按“开始”后会响起 %1 下咔嗒声，间隔长短不一。
每听到一声，就立刻按一下 F2 或空格键。</source>
        <translation>After “Start” you will hear %1 clicks at uneven intervals.
Press F2 or Space the moment you hear each one.</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>延迟补偿:</source>
        <translation>Key lag:</translation>
    </message>
    <message>
        <source>请在每一声咔嗒时按 F2 或空格键…</source>
        <translation>Press F2 or Space at each click…</translation>
    </message>
    <message>
        <source>只有 %1 次按键有效，至少需要 %2 次：原来的数值不变。可以再试一次。</source>
        <translation>Only %1 presses counted and at least %2 are needed, so the old value stays. You can try again.</translation>
    </message>
    <message>
        <source>测得延迟 %1 ms，波动 ±%2 ms，%3 次按键有效。按“使用”采用此数值。</source>
        <translation>Measured lag %1 ms, spread ±%2 ms, from %3 presses. Press “Use” to take it.</translation>
    </message>
    <message>
        <source>再测一次</source>
        <translation>Measure Again</translation>
    </message>
    <message>
        <source>按键比咔嗒声早 %1 ms：这不是对咔嗒声的反应，原来的数值不变。请听到（或看到）每一声后再按，可以再试一次。</source>
        <translation>The presses came %1 ms before the clicks: that is not a reaction to them, so the old value stays. Press after you hear (or see) each click; you can try again.</translation>
    </message>
    <message>
        <source>按键时间波动 ±%1 ms，超过 %2 ms：这些按键没有跟上咔嗒声，原来的数值不变。可以再试一次。</source>
        <translation>The presses scatter by ±%1 ms, more than %2 ms: they did not follow the clicks, so the old value stays. You can try again.</translation>
    </message>
    <message>
        <source>没有可用的音频输出，听不到咔嗒声：请在标记闪亮时按键，或先选择声音输出设备。</source>
        <translation>No audio output is available, so the clicks cannot be heard: press when the mark flashes, or choose a sound output device first.</translation>
    </message>
</context>
<context>
    <name>app::CommandRows</name>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcuts</translation>
    </message>
</context>
<context>
    <name>app::ContactDialog</name>
    <message>
        <source>联系作者</source>
        <translation>Contact the Author</translation>
    </message>
    <message>
        <source>发现问题或有建议，请在这里报告：</source>
        <translation>To report a problem or suggest something, go here:</translation>
    </message>
    <message>
        <source>报告里请写明：</source>
        <translation>Please say in the report:</translation>
    </message>
    <message>
        <source>你做了什么（哪个菜单或按键），期望看到什么，实际看到什么；</source>
        <translation>what you did (which menu or key), what you expected, and what happened;</translation>
    </message>
    <message>
        <source>出错时的提示原文，以及歌词文件（或其中几行）和歌曲的格式；</source>
        <translation>the exact text of any error message, the lyric file (or a few lines of it) and the format of the song;</translation>
    </message>
    <message>
        <source>下面的版本信息。</source>
        <translation>the version information below.</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
</context>
<context>
    <name>app::DraftKeeper</name>
    <message>
        <source>未能写入恢复草稿：%1</source>
        <translation>Could not write the recovery draft: %1</translation>
    </message>
</context>
<context>
    <name>app::DraftRecovery</name>
    <message>
        <source>草稿中的歌曲无法打开，请重新载入音乐：%1</source>
        <translation>The draft&apos;s song cannot be opened; load the music again: %1</translation>
    </message>
</context>
<context>
    <name>app::EmbedLyricsDialog</name>
    <message>
        <source>写入歌曲标签</source>
        <translation>Write into the Song’s Tags</translation>
    </message>
    <message>
        <source>把歌词写入歌曲：%1</source>
        <translation>Write the lyrics into the song: %1</translation>
    </message>
    <message>
        <source>保留逐字时间（行内时间标签）</source>
        <translation>Keep the word times (inline time tags)</translation>
    </message>
    <message>
        <source>写成 ID3v2.3（较旧的车载音响需要）</source>
        <translation>Write ID3v2.3 (older car stereos need it)</translation>
    </message>
    <message>
        <source>歌词语言（ISO 639-2，如 zho、eng）：</source>
        <translation>Lyrics language (ISO 639-2, such as zho, eng):</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>歌曲中已有这些歌词：</source>
        <translation>The song already holds these lyrics:</translation>
    </message>
    <message>
        <source>替换歌曲中已有的歌词</source>
        <translation>Replace the lyrics in the song</translation>
    </message>
</context>
<context>
    <name>app::KeyListDialog</name>
    <message>
        <source>快捷键一览</source>
        <translation>Shortcut List</translation>
    </message>
    <message>
        <source>搜索：命令、菜单或按键</source>
        <translation>Search: command, menu or key</translation>
    </message>
</context>
<context>
    <name>app::LineEndCapDialog</name>
    <message>
        <source>导出行尾</source>
        <translation>Line Ends in Exports</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>LRC 的行没有结束时间。导出时每行结束于下一行开始处，但最长不超过此时长；载入歌曲时，最后一行结束于歌曲结尾（同样不超过此时长）。</source>
        <translation>LRC lines have no end time. An export ends each line where the next one starts, but no later than this after its own start; with a song loaded, the last line ends at the song&apos;s end (no later than this either).</translation>
    </message>
    <message>
        <source>一行最长：</source>
        <translation>Longest line:</translation>
    </message>
</context>
<context>
    <name>app::LyricSession</name>
    <message>
        <source>关闭前请确认你是否需要保存!</source>
        <translation>Do you want to save the lyrics before closing?</translation>
    </message>
    <message>
        <source>打开歌词</source>
        <translation>Open Lyrics</translation>
    </message>
    <message>
        <source>所支持文件类型 (%1)</source>
        <translation>Supported files (%1)</translation>
    </message>
    <message>
        <source>Lrc保存成功!</source>
        <translation>LRC file saved.</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>已按 GBK/GB18030 保存：许多播放器（ffmpeg、mpv、网页播放器）只读 UTF-8 的 LRC。</source>
        <translation>Saved in GBK/GB18030: many players (ffmpeg, mpv, web players) read only UTF-8 LRC.</translation>
    </message>
</context>
<context>
    <name>app::PasteTranslationDialog</name>
    <message>
        <source>粘贴翻译</source>
        <translation>Paste Translation</translation>
    </message>
    <message>
        <source>每行歌词一行翻译，按顺序配对；空行不计。</source>
        <translation>One translated line per lyric line, paired in order; blank lines do not count.</translation>
    </message>
</context>
<context>
    <name>app::PlayerTexts</name>
    <message>
        <source>暂停&amp;G</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>播放&amp;P</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>歌曲总长度:%1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>当前播放长度:%1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>歌曲名:</source>
        <translation>Song:</translation>
    </message>
    <message>
        <source>歌曲名:  %1</source>
        <translation>Song:  %1</translation>
    </message>
</context>
<context>
    <name>app::RecentFilesMenu</name>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>“%1”已不存在，已从最近打开的列表中移除。</source>
        <translation>“%1” no longer exists and has left the recent files.</translation>
    </message>
</context>
<context>
    <name>app::RomanizationDialog</name>
    <message>
        <source>声调符号 (nǐ hǎo)</source>
        <translation>Tone marks (nǐ hǎo)</translation>
    </message>
    <message>
        <source>声调数字 (ni3 hao3)</source>
        <translation>Tone numbers (ni3 hao3)</translation>
    </message>
    <message>
        <source>不标声调 (ni hao)</source>
        <translation>No tones (ni hao)</translation>
    </message>
    <message>
        <source>重新生成已有的拼音行（会覆盖手动修改）</source>
        <translation>Make existing romanization lines anew (overwrites your corrections)</translation>
    </message>
    <message>
        <source>生成拼音</source>
        <translation>Add Romanization</translation>
    </message>
    <message>
        <source>声调</source>
        <translation>Tones</translation>
    </message>
</context>
<context>
    <name>app::SeekBar</name>
    <message>
        <source>单击或拖动以跳到歌曲的某处</source>
        <translation>Click or drag to go to a place in the song</translation>
    </message>
</context>
<context>
    <name>app::ShiftTimesDialog</name>
    <message>
        <source>所有行</source>
        <translation>All lines</translation>
    </message>
    <message>
        <source>选中的行</source>
        <translation>Selected lines</translation>
    </message>
    <message>
        <source>从光标所在行到末尾</source>
        <translation>From the caret line to the end</translation>
    </message>
    <message>
        <source>平移时间</source>
        <translation>Shift Times</translation>
    </message>
    <message>
        <source> 毫秒</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>负数提前，正数推后</source>
        <translation>Negative is earlier, positive later</translation>
    </message>
    <message>
        <source>平移:</source>
        <translation>Shift by:</translation>
    </message>
</context>
<context>
    <name>app::ShortcutDialog</name>
    <message>
        <source>快捷键</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>筛选：命令、菜单或按键</source>
        <translation>Filter: command, menu or key</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>全部恢复默认</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>点一下按键栏，再按下新的按键；一秒内接着按下的键都算作这条命令的按键。</source>
        <translation>Click a key field, then press the new key; keys pressed within a second of each other all become keys of that command.</translation>
    </message>
    <message>
        <source>%1 已用于“%2”：请先给那条命令换一个键。</source>
        <translation>%1 is already used by “%2”: give that command another key first.</translation>
    </message>
</context>
<context>
    <name>app::SongTagCommands</name>
    <message>
        <source>请先载入歌曲。</source>
        <translation>Load a song first.</translation>
    </message>
    <message>
        <source>歌曲“%1”的标签中没有歌词。</source>
        <translation>The tags of the song “%1” hold no lyrics.</translation>
    </message>
    <message>
        <source>歌词来自歌曲的标签（%1）：%2</source>
        <translation>Lyrics from the song’s tags (%1): %2</translation>
    </message>
    <message>
        <source>歌词为空，没有可写入歌曲的内容。</source>
        <translation>The lyrics are empty: there is nothing to write into the song.</translation>
    </message>
    <message>
        <source>歌词已写入歌曲：%1</source>
        <translation>Lyrics written into the song: %1</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>title</translation>
    </message>
    <message>
        <source>歌手</source>
        <translation>artist</translation>
    </message>
    <message>
        <source>专辑</source>
        <translation>album</translation>
    </message>
    <message>
        <source>%1：“%2” → “%3”</source>
        <translation>%1: “%2” → “%3”</translation>
    </message>
    <message>
        <source>歌曲的标签中已有不同的内容：
%1
要换成歌词中的吗？选“否”保留歌曲中的。</source>
        <translation>The song’s tags already hold something else:
%1
Replace it with the lyrics’ fields? No keeps the song’s.</translation>
    </message>
</context>
<context>
    <name>app::TimeProblemList</name>
    <message>
        <source>检查时间</source>
        <translation>Check Times</translation>
    </message>
    <message>
        <source>没有发现时间问题。</source>
        <translation>No problems with the times.</translation>
    </message>
</context>
<context>
    <name>app::TimingTools</name>
    <message>
        <source>本行没有时间标签，无法微调</source>
        <translation>This line has no time tag to nudge</translation>
    </message>
    <message>
        <source>上面没有歌词行</source>
        <translation>There is no lyric line above</translation>
    </message>
    <message numerus="yes">
        <source>%n 个标签不能早于 00:00.00，已停在 00:00.00</source>
        <translation>
            <numerusform>%n tag cannot go before 00:00.00 and stopped there</numerusform>
            <numerusform>%n tags cannot go before 00:00.00 and stopped there</numerusform>
        </translation>
    </message>
    <message>
        <source>各行已按时间排好</source>
        <translation>The lines are already in time order</translation>
    </message>
    <message>
        <source>请先载入音乐</source>
        <translation>Load music first</translation>
    </message>
    <message>
        <source>这一行没有时间标签</source>
        <translation>This line has no time tag</translation>
    </message>
    <message numerus="yes">
        <source>%n 个标签不能晚于 %1，已停在 %1</source>
        <translation>
            <numerusform>%n tag cannot go past %1 and stopped there</numerusform>
            <numerusform>%n tags cannot go past %1 and stopped there</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::TranslationCommands</name>
    <message>
        <source>粘贴的内容里没有翻译行。</source>
        <translation>The pasted text has no translated lines.</translation>
    </message>
    <message>
        <source>歌词里没有可以配对的歌词行。</source>
        <translation>The sheet has no lyric lines to pair with.</translation>
    </message>
    <message>
        <source>歌词有 %1 行，翻译有 %2 行，行数不同，歌词未改动。
两边从这里开始对不上：歌词第 %3 行，翻译第 %4 行。</source>
        <translation>The lyrics have %1 lines and the translation %2: the counts differ, so the lyrics are unchanged.
They part here: lyric line %3, translation line %4.</translation>
    </message>
    <message>
        <source>没有翻译行</source>
        <translation>No translated lines</translation>
    </message>
    <message numerus="yes">
        <source>删除了 %n 行翻译</source>
        <translation>
            <numerusform>Removed %n translated line</numerusform>
            <numerusform>Removed %n translated lines</numerusform>
        </translation>
    </message>
    <message>
        <source>每行都已有拼音；要重新生成，请勾选“重新生成已有的拼音行”</source>
        <translation>Every line has its romanization; to make them anew, tick “Make existing romanization lines anew”</translation>
    </message>
    <message>
        <source>没有需要拼音的歌词行</source>
        <translation>No lyric line needs romanization</translation>
    </message>
    <message numerus="yes">
        <source>生成了 %n 行拼音</source>
        <translation>
            <numerusform>Added %n romanization line</numerusform>
            <numerusform>Added %n romanization lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>，保留了 %n 行已有的拼音</source>
        <translation>
            <numerusform>, kept %n existing one</numerusform>
            <numerusform>, kept %n existing ones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>；%n 行里的汉字读音需要手动填写</source>
        <translation>
            <numerusform>; %n line still holds kanji to spell by hand</numerusform>
            <numerusform>; %n lines still hold kanji to spell by hand</numerusform>
        </translation>
    </message>
    <message>
        <source>ICU 缺少音译规则“%1”（%2），无法生成拼音。</source>
        <translation>ICU lacks the transliterator “%1” (%2), so no romanization can be made.</translation>
    </message>
</context>
<context>
    <name>app::WaveformView</name>
    <message>
        <source>无法分析波形：%1</source>
        <translation>Cannot analyze the waveform: %1</translation>
    </message>
    <message>
        <source>正在分析波形 %1%</source>
        <translation>Analyzing the waveform %1%</translation>
    </message>
    <message>
        <source>载入音乐后在此显示波形</source>
        <translation>The waveform shows here once music is loaded</translation>
    </message>
    <message>
        <source>歌曲太长，波形只显示前 %1 分钟</source>
        <translation>Song too long: the waveform shows its first %1 minutes only</translation>
    </message>
</context>
<context>
    <name>app::WordMode</name>
    <message>
        <source>本行没有逐字标签</source>
        <translation>This line has no word tags</translation>
    </message>
    <message>
        <source>光标前没有逐字标签，无法微调</source>
        <translation>No word tag before the caret to nudge</translation>
    </message>
</context>
</TS>
