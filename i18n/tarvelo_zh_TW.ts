<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>AppInfo</name>
    <message>
        <source>为歌词逐句加上时间标签，制作 LRC 歌词文件。</source>
        <translation>為歌詞逐句加上時間標籤，製作 LRC 歌詞檔。</translation>
    </message>
</context>
<context>
    <name>ClickTrack</name>
    <message>
        <source>无法写入校准用的咔嗒声文件 %1</source>
        <translation>無法寫入校正用的喀噠聲檔案 %1</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>未知错误。</source>
        <translation>未知的錯誤。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>显示版本后退出。</source>
        <translation>顯示版本後結束。</translation>
    </message>
    <message>
        <source>歌词 (%1) 或歌曲 (%2)，顺序不限。</source>
        <translation>歌詞 (%1) 或歌曲 (%2)，順序不限。</translation>
    </message>
    <message>
        <source>用法：tarvelo --embed 歌词 歌曲</source>
        <translation>用法：tarvelo --embed 歌詞 歌曲</translation>
    </message>
    <message>
        <source>用法：tarvelo --extract 歌曲 [输出.lrc]</source>
        <translation>用法：tarvelo --extract 歌曲 [輸出.lrc]</translation>
    </message>
    <message>
        <source>tarvelo --embed 歌词 歌曲：把歌词文件写入歌曲的标签，不打开窗口。</source>
        <translation>tarvelo --embed 歌詞 歌曲：把歌詞檔寫入歌曲的標籤，不開啟視窗。</translation>
    </message>
    <message>
        <source>tarvelo --extract 歌曲 [输出.lrc]：取出歌曲标签中的歌词（未给输出文件时写到标准输出），不打开窗口。</source>
        <translation>tarvelo --extract 歌曲 [輸出.lrc]：取出歌曲標籤中的歌詞（未給輸出檔時寫到標準輸出），不開啟視窗。</translation>
    </message>
    <message>
        <source>tarvelo --convert 输入 输出：按扩展名（.lrc .srt .ass .ttml .yrc .qrc .lys）转换歌词文件，不打开窗口。</source>
        <translation>tarvelo --convert 輸入 輸出：依副檔名（.lrc .srt .ass .ttml .yrc .qrc .lys）轉換歌詞檔，不開啟視窗。</translation>
    </message>
    <message>
        <source>用法：tarvelo --convert 输入 输出</source>
        <translation>用法：tarvelo --convert 輸入 輸出</translation>
    </message>
    <message>
        <source>tarvelo --check 文件：列出歌词文件的时间问题，每行一个，有问题时退出码为 1，不打开窗口。</source>
        <translation>tarvelo --check 檔案：列出歌詞檔的時間問題，每行一個，有問題時結束碼為 1，不開啟視窗。</translation>
    </message>
    <message>
        <source>用法：tarvelo --check 文件</source>
        <translation>用法：tarvelo --check 檔案</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>開新檔案</translation>
    </message>
    <message>
        <source>载入_LRC...</source>
        <translation>載入_LRC...</translation>
    </message>
    <message>
        <source>载入LRC歌词</source>
        <translation>載入LRC歌詞</translation>
    </message>
    <message>
        <source>载入_MP3...</source>
        <translation>載入_MP3...</translation>
    </message>
    <message>
        <source>载入MP3</source>
        <translation>載入音樂</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>另存为逐字格式…</source>
        <translation>另存為逐字格式…</translation>
    </message>
    <message>
        <source>A2 格式 &lt;mm:ss.xx&gt;…</source>
        <translation>A2 格式 &lt;mm:ss.xx&gt;…</translation>
    </message>
    <message>
        <source>ESLyric 格式 [mm:ss.xx]…</source>
        <translation>ESLyric 格式 [mm:ss.xx]…</translation>
    </message>
    <message>
        <source>导出普通 LRC…</source>
        <translation>匯出一般 LRC…</translation>
    </message>
    <message>
        <source>退出(&amp;x)</source>
        <translation>結束(&amp;x)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>粘贴(&amp;V)</source>
        <translation>貼上(&amp;V)</translation>
    </message>
    <message>
        <source>当前日期和时间</source>
        <translation>目前日期和時間</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>媒体</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>加入標籤</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>刪除標籤</translation>
    </message>
    <message>
        <source>清除所有标签</source>
        <translation>清除所有標籤</translation>
    </message>
    <message>
        <source>逐字模式</source>
        <translation>逐字模式</translation>
    </message>
    <message>
        <source>重新打标签</source>
        <translation>重新標記時間</translation>
    </message>
    <message>
        <source>提前0.1秒</source>
        <translation>提前0.1秒</translation>
    </message>
    <message>
        <source>推后0.1秒</source>
        <translation>延後0.1秒</translation>
    </message>
    <message>
        <source>提前0.01秒</source>
        <translation>提前0.01秒</translation>
    </message>
    <message>
        <source>推后0.01秒</source>
        <translation>延後0.01秒</translation>
    </message>
    <message>
        <source>平移时间…</source>
        <translation>平移時間…</translation>
    </message>
    <message>
        <source>按时间排序</source>
        <translation>依時間排序</translation>
    </message>
    <message>
        <source>编码(&amp;G)</source>
        <translation>編碼(&amp;G)</translation>
    </message>
    <message>
        <source>简体中文&gt;&gt;繁体中文</source>
        <translation>簡體中文&gt;&gt;繁體中文</translation>
    </message>
    <message>
        <source>繁体中文&gt;&gt;简体中文</source>
        <translation>繁體中文&gt;&gt;簡體中文</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>媒体(&amp;M)</source>
        <translation>媒體(&amp;M)</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>播放/暂停</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>快进3秒</source>
        <translation>快轉3秒</translation>
    </message>
    <message>
        <source>快退3秒</source>
        <translation>倒轉3秒</translation>
    </message>
    <message>
        <source>测试同步</source>
        <translation>測試同步</translation>
    </message>
    <message>
        <source>显示波形</source>
        <translation>顯示波形</translation>
    </message>
    <message>
        <source>重播本行</source>
        <translation>重播本行</translation>
    </message>
    <message>
        <source>重播上一行</source>
        <translation>重播上一行</translation>
    </message>
    <message>
        <source>减速</source>
        <translation>減速</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>正常速度</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>校准按键延迟…</source>
        <translation>校正按鍵延遲…</translation>
    </message>
    <message>
        <source>吸附到起音</source>
        <translation>貼齊起音</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>关于(&amp;Y)</source>
        <translation>關於(&amp;Y)</translation>
    </message>
    <message>
        <source>联系作者...</source>
        <translation>聯絡作者...</translation>
    </message>
    <message>
        <source>歌词右键菜单</source>
        <translation>歌詞右鍵選單</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>快捷键…</source>
        <translation>快捷鍵…</translation>
    </message>
    <message>
        <source>快捷键一览</source>
        <translation>快捷鍵一覽</translation>
    </message>
    <message>
        <source>没有载入歌曲：请先载入音乐%1</source>
        <translation>沒有載入歌曲：請先載入音樂%1</translation>
    </message>
    <message>
        <source>从歌曲读取歌词</source>
        <translation>從歌曲讀取歌詞</translation>
    </message>
    <message>
        <source>写入歌曲标签…</source>
        <translation>寫入歌曲標籤…</translation>
    </message>
    <message>
        <source>显示频谱</source>
        <translation>顯示頻譜</translation>
    </message>
    <message>
        <source>保存到原文件</source>
        <translation>儲存到原檔案</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>放大文字</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>缩小文字</source>
        <translation>縮小文字</translation>
    </message>
    <message>
        <source>文字原始大小</source>
        <translation>文字原始大小</translation>
    </message>
    <message>
        <source>显示行号</source>
        <translation>顯示行號</translation>
    </message>
    <message>
        <source>粘贴翻译…</source>
        <translation>貼上翻譯…</translation>
    </message>
    <message>
        <source>删除翻译</source>
        <translation>刪除翻譯</translation>
    </message>
    <message>
        <source>生成拼音</source>
        <translation>產生拼音</translation>
    </message>
    <message>
        <source>显示翻译和拼音</source>
        <translation>顯示翻譯和拼音</translation>
    </message>
    <message>
        <source>导出为</source>
        <translation>匯出為</translation>
    </message>
    <message>
        <source>SRT 字幕 (.srt)…</source>
        <translation>SRT 字幕 (.srt)…</translation>
    </message>
    <message>
        <source>ASS 卡拉OK字幕 (.ass)…</source>
        <translation>ASS 卡拉OK字幕 (.ass)…</translation>
    </message>
    <message>
        <source>TTML，Apple Music 与 AMLL (.ttml)…</source>
        <translation>TTML，Apple Music 與 AMLL (.ttml)…</translation>
    </message>
    <message>
        <source>YRC，网易云音乐 (.yrc)…</source>
        <translation>YRC，網易雲音樂 (.yrc)…</translation>
    </message>
    <message>
        <source>QRC，QQ 音乐 (.qrc)…</source>
        <translation>QRC，QQ 音樂 (.qrc)…</translation>
    </message>
    <message>
        <source>LYS，Lyricify Syllable (.lys)…</source>
        <translation>LYS，Lyricify Syllable (.lys)…</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>檢查時間</translation>
    </message>
    <message>
        <source>导出行尾…</source>
        <translation>匯出行尾…</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>无法载入“%1”：%2</source>
        <translation>無法載入「%1」：%2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>無法儲存「%1」：%2</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>无法读取“%1”：%2</source>
        <translation>無法讀取「%1」：%2</translation>
    </message>
    <message>
        <source>无法从 %1 转换到 %2：%3</source>
        <translation>無法從 %1 轉換為 %2：%3</translation>
    </message>
    <message>
        <source>文本在一个字符中间结束</source>
        <translation>文字在一個字元中間結束</translation>
    </message>
    <message>
        <source>含有无法转换的字符</source>
        <translation>含有無法轉換的字元</translation>
    </message>
    <message>
        <source>第 %1 字节</source>
        <translation>第 %1 位元組</translation>
    </message>
    <message>
        <source>含有 NUL 字节，不是歌词文本</source>
        <translation>含有 NUL 位元組，不是歌詞文字</translation>
    </message>
    <message>
        <source>第 %1 行含有 NUL 字符 (U+0000)，请删除后再保存</source>
        <translation>第 %1 行含有 NUL 字元 (U+0000)，請刪除後再儲存</translation>
    </message>
    <message>
        <source>不是有效的 UTF-8 文本（%1）</source>
        <translation>不是有效的 UTF-8 文字（%1）</translation>
    </message>
    <message>
        <source>不是有效的 %1 文本（%2，%3）</source>
        <translation>不是有效的 %1 文字（%2，%3）</translation>
    </message>
    <message>
        <source>无法识别文本编码：既不是 UTF-8（%1无效），也不是 GB18030/GBK（%2无效）</source>
        <translation>無法辨識文字編碼：既不是 UTF-8（%1無效），也不是 GB18030/GBK（%2無效）</translation>
    </message>
    <message>
        <source>%1 无法以 %2 编码保存</source>
        <translation>%1 無法以 %2 編碼儲存</translation>
    </message>
    <message>
        <source>音频输出 &quot;%1&quot; 无法创建: %2</source>
        <translation>無法建立音訊輸出 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>GStreamer 缺少 playbin 元件 (gstreamer1.0-plugins-base)。</source>
        <translation>GStreamer 缺少 playbin 元件 (gstreamer1.0-plugins-base)。</translation>
    </message>
    <message>
        <source>%1 播放 MIDI 需要 General MIDI 音色库 (SoundFont), 例如 Debian 软件包 timgm6mb-soundfont。</source>
        <translation>%1 播放 MIDI 需要 General MIDI 音色庫 (SoundFont)，例如 Debian 套件 timgm6mb-soundfont。</translation>
    </message>
    <message>
        <source>无法接收 GStreamer 的消息 (bus watch)。</source>
        <translation>無法接收 GStreamer 的訊息 (bus watch)。</translation>
    </message>
    <message>
        <source>GStreamer 无法启动: %1</source>
        <translation>GStreamer 無法啟動：%1</translation>
    </message>
    <message>
        <source>无法在 %1 秒内准备好播放。</source>
        <translation>無法在 %1 秒內準備好播放。</translation>
    </message>
    <message>
        <source>无法切换播放状态。</source>
        <translation>無法切換播放狀態。</translation>
    </message>
    <message>
        <source>无法定位到 %1 毫秒处。</source>
        <translation>無法跳到 %1 毫秒處。</translation>
    </message>
    <message>
        <source>定位到 %1 毫秒处失败。</source>
        <translation>跳到 %1 毫秒處失敗。</translation>
    </message>
    <message>
        <source>没有打开的歌曲。</source>
        <translation>沒有開啟的歌曲。</translation>
    </message>
    <message>
        <source>简繁转换无法进行: 缺少 OpenCC 配置 %1 (%2)</source>
        <translation>無法進行簡繁轉換：缺少 OpenCC 設定檔 %1 (%2)</translation>
    </message>
    <message>
        <source>歌词中含有 NUL 字符 (U+0000)，无法转换；请删除后再试</source>
        <translation>歌詞中含有 NUL 字元 (U+0000)，無法轉換；請刪除後再試</translation>
    </message>
    <message>
        <source>简繁转换失败: %1</source>
        <translation>簡繁轉換失敗：%1</translation>
    </message>
    <message>
        <source>歌词第%1行：%2。</source>
        <translation>歌詞第%1行：%2。</translation>
    </message>
    <message>
        <source>另有%1行含有这类字符，处理相同。</source>
        <translation>另有%1行含有這類字元，處理方式相同。</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1（%2）会在编辑器中把这一行断成两行，这个字符将丢失</source>
        <translation>%1（%2）會在編輯器中把這一行斷成兩行，這個字元將會遺失</translation>
    </message>
    <message>
        <source>%1（%2）在编辑器中以 %3 代替显示，保存时写回原字符</source>
        <translation>%1（%2）在編輯器中以 %3 代替顯示，儲存時寫回原字元</translation>
    </message>
    <message>
        <source>段落分隔符</source>
        <translation>段落分隔符號</translation>
    </message>
    <message>
        <source>非字符</source>
        <translation>非字元</translation>
    </message>
    <message>
        <source>GStreamer 缺少 scaletempo 元件 (gstreamer1.0-plugins-good)。</source>
        <translation>GStreamer 缺少 scaletempo 元件 (gstreamer1.0-plugins-good)。</translation>
    </message>
    <message>
        <source>播放速度必须大于 0。</source>
        <translation>播放速度必須大於 0。</translation>
    </message>
    <message>
        <source>无法建立解码管道。</source>
        <translation>無法建立解碼管線。</translation>
    </message>
    <message>
        <source>无法开始解码。</source>
        <translation>無法開始解碼。</translation>
    </message>
    <message>
        <source>无法读取解码后的声音。</source>
        <translation>無法讀取解碼後的聲音。</translation>
    </message>
    <message>
        <source>文件的最后一个字符不完整（UTF-8 编码在字符中间截断），已显示为“�”(U+FFFD)，请检查最后一行。</source>
        <translation>檔案的最後一個字元不完整（UTF-8 編碼在字元中間截斷），已顯示為「�」(U+FFFD)，請檢查最後一行。</translation>
    </message>
    <message>
        <source>是文件夹，不是文件</source>
        <translation>是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>是%1，不是普通文件</source>
        <translation>是%1，不是一般檔案</translation>
    </message>
    <message>
        <source>命名管道 (FIFO)</source>
        <translation>具名管道 (FIFO)</translation>
    </message>
    <message>
        <source>字符设备</source>
        <translation>字元裝置</translation>
    </message>
    <message>
        <source>块设备</source>
        <translation>區塊裝置</translation>
    </message>
    <message>
        <source>套接字</source>
        <translation>通訊端 (socket)</translation>
    </message>
    <message>
        <source>特殊文件</source>
        <translation>特殊檔案</translation>
    </message>
    <message>
        <source>文件大小为 %1 MiB（%2 字节），超过歌词文件的上限 %3 MiB</source>
        <translation>檔案大小為 %1 MiB（%2 位元組），超過歌詞檔的上限 %3 MiB</translation>
    </message>
    <message>
        <source>文件在读取时超过了歌词文件的上限 %1 MiB</source>
        <translation>檔案在讀取時超過了歌詞檔的上限 %1 MiB</translation>
    </message>
    <message>
        <source>%1，“%2”是指向“%3”的链接</source>
        <translation>%1，「%2」是指向「%3」的連結</translation>
    </message>
    <message>
        <source>文件夹“%1”不存在（%2）</source>
        <translation>資料夾「%1」不存在（%2）</translation>
    </message>
    <message>
        <source>没有写入这个文件的权限（%1），文件未改动</source>
        <translation>沒有寫入這個檔案的權限（%1），檔案未變更</translation>
    </message>
    <message>
        <source>文件属于用户 %1、组 %2，保存后的文件无法保留这个所有者和组，文件未改动</source>
        <translation>檔案屬於使用者 %1、群組 %2，儲存後的檔案無法保留這個擁有者和群組，檔案未變更</translation>
    </message>
    <message>
        <source>文件已写入，但其所在文件夹未能写入磁盘（%1）</source>
        <translation>檔案已寫入，但所在的資料夾未能寫入磁碟（%1）</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>这是加密的 QRC 文件（QQ 音乐）：只能读取明文 XML 形式的 QRC</source>
        <translation>這是加密的 QRC 檔案（QQ 音樂）：只能讀取明文 XML 形式的 QRC</translation>
    </message>
    <message>
        <source>这是 KRC 文件（酷狗音乐），它总是加密的，无法读取</source>
        <translation>這是 KRC 檔案（酷狗音樂），它總是加密的，無法讀取</translation>
    </message>
    <message>
        <source>不是格式正确的 XML</source>
        <translation>不是格式正確的 XML</translation>
    </message>
    <message>
        <source>这个 XML 文件不是 TTML（根元素不是 &lt;tt&gt;）</source>
        <translation>這個 XML 檔案不是 TTML（根元素不是 &lt;tt&gt;）</translation>
    </message>
    <message>
        <source>这个 XML 文件不是 QRC（没有 LyricContent）</source>
        <translation>這個 XML 檔案不是 QRC（沒有 LyricContent）</translation>
    </message>
    <message>
        <source>时间无法识别</source>
        <translation>時間無法辨識</translation>
    </message>
    <message>
        <source>这一行不是这种格式的歌词行</source>
        <translation>這一行不是這種格式的歌詞行</translation>
    </message>
    <message>
        <source>文件中没有带时间的歌词</source>
        <translation>檔案中沒有帶時間的歌詞</translation>
    </message>
    <message>
        <source>……共 %1 行</source>
        <translation>……共 %1 行</translation>
    </message>
    <message>
        <source>有些行含有 %1 编码无法保存的字符：%2</source>
        <translation>有些行含有 %1 編碼無法儲存的字元：%2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>第 %1 行的%2</source>
        <translation>第 %1 行的%2</translation>
    </message>
</context>
<context>
    <name>DraftOffer</name>
    <message>
        <source>恢复未保存的歌词？</source>
        <translation>要復原未儲存的歌詞嗎？</translation>
    </message>
    <message>
        <source>写于 %1</source>
        <translation>寫於 %1</translation>
    </message>
    <message>
        <source>歌曲：%1</source>
        <translation>歌曲：%1</translation>
    </message>
    <message>
        <source>“%1”（%2）</source>
        <translation>「%1」（%2）</translation>
    </message>
    <message>
        <source>以下恢复草稿大于歌词文件的上限 %1，不予恢复，文件保留原处：
%2</source>
        <translation>以下復原草稿大於歌詞檔案的上限 %1，不予復原，檔案保留原處：
%2</translation>
    </message>
</context>
<context>
    <name>DraftStore</name>
    <message>
        <source>无法使用恢复草稿文件夹“%1”：%2</source>
        <translation>無法使用復原草稿資料夾「%1」：%2</translation>
    </message>
</context>
<context>
    <name>LrcSaveTarget</name>
    <message>
        <source>保存LRC歌词</source>
        <translation>儲存LRC歌詞</translation>
    </message>
    <message>
        <source>文件 &quot;%1&quot; 已存在。要替换它吗?</source>
        <translation>檔案 &quot;%1&quot; 已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-8 (*.lrc)</source>
        <translation>LRC 歌詞，UTF-8 (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-8 带 BOM (*.lrc)</source>
        <translation>LRC 歌詞，UTF-8 帶 BOM (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，GB18030/GBK (*.lrc)</source>
        <translation>LRC 歌詞，GB18030/GBK (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-16 LE 带 BOM (*.lrc)</source>
        <translation>LRC 歌詞，UTF-16 LE 帶 BOM (*.lrc)</translation>
    </message>
    <message>
        <source>LRC 歌词，UTF-16 BE 带 BOM (*.lrc)</source>
        <translation>LRC 歌詞，UTF-16 BE 帶 BOM (*.lrc)</translation>
    </message>
</context>
<context>
    <name>LyricExport</name>
    <message>
        <source>导出歌词</source>
        <translation>匯出歌詞</translation>
    </message>
    <message numerus="yes">
        <source>检查时间发现 %n 个问题（见列表）。仍然导出吗?</source>
        <translation>
            <numerusform>檢查時間發現 %n 個問題（見清單）。仍要匯出嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LyricFileCommands</name>
    <message>
        <source>无法转换为“%1”：扩展名须为 .lrc .srt .ass .ttml .yrc .qrc .lys 之一</source>
        <translation>無法轉換為「%1」：副檔名須為 .lrc .srt .ass .ttml .yrc .qrc .lys 其中之一</translation>
    </message>
</context>
<context>
    <name>LyricFormatCommands</name>
    <message>
        <source>歌词已导出到 %1</source>
        <translation>歌詞已匯出到 %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>是(&amp;Y)</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>PlaybackStatus</name>
    <message>
        <source>速度 %1×</source>
        <translation>速度 %1×</translation>
    </message>
    <message>
        <source>延迟补偿 %1 ms</source>
        <translation>延遲補償 %1 ms</translation>
    </message>
    <message>
        <source>播放位置 2 秒没有前进：歌曲文件可能不完整或已损坏。</source>
        <translation>播放位置 2 秒沒有前進：歌曲檔可能不完整或已損毀。</translation>
    </message>
    <message>
        <source>没有可用的音频输出，听不到声音</source>
        <translation>沒有可用的音訊輸出，聽不到聲音</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Left</source>
        <translation>左方向鍵</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右方向鍵</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向鍵</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下方向鍵</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>无法读取设置文件 %1，本次使用默认设置</source>
        <translation>無法讀取設定檔 %1，本次使用預設設定</translation>
    </message>
    <message>
        <source>设置文件 %1 已损坏，本次使用默认设置</source>
        <translation>設定檔 %1 已損毀，本次使用預設設定</translation>
    </message>
    <message>
        <source>设置文件 %1 不是普通文件，本次使用默认设置</source>
        <translation>設定檔 %1 不是一般檔案，本次使用預設設定</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>“%1”在载入或上次保存之后已被其他程序改动。
仍要保存吗？那些改动将被当前歌词覆盖。</source>
        <translation>「%1」在載入或上次儲存之後已被其他程式修改。
仍要儲存嗎？那些修改將被目前的歌詞覆蓋。</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <source>Tarvelo 不能读写这种文件的标签</source>
        <translation>Tarvelo 不能讀寫這種檔案的標籤</translation>
    </message>
    <message>
        <source>歌曲属于用户 %1、组 %2，写入后的文件无法保留这个所有者和组，歌曲未改动</source>
        <translation>歌曲屬於使用者 %1、群組 %2，寫入後的檔案無法保留這個擁有者和群組，歌曲未改動</translation>
    </message>
    <message>
        <source>内容不是这种格式的歌曲，或已损坏，歌曲未改动</source>
        <translation>內容不是這種格式的歌曲，或已損壞，歌曲未改動</translation>
    </message>
    <message>
        <source>文件不完整（在格式所说的结尾之前就结束了），歌曲未改动</source>
        <translation>檔案不完整（在格式所說的結尾之前就結束了），歌曲未改動</translation>
    </message>
    <message>
        <source>写入失败（%1），歌曲未改动</source>
        <translation>寫入失敗（%1），歌曲未改動</translation>
    </message>
    <message>
        <source>写入的副本读回时与写入的内容不符，歌曲未改动</source>
        <translation>寫入的副本讀回時與寫入的內容不符，歌曲未改動</translation>
    </message>
    <message>
        <source>歌曲已写入，但其所在文件夹未能写入磁盘（%1）</source>
        <translation>歌曲已寫入，但其所在資料夾未能寫入磁碟（%1）</translation>
    </message>
    <message>
        <source>无法处理歌曲“%1”的标签：%2</source>
        <translation>無法處理歌曲「%1」的標籤：%2</translation>
    </message>
    <message>
        <source>歌曲“%1”的标签中没有歌词</source>
        <translation>歌曲「%1」的標籤中沒有歌詞</translation>
    </message>
</context>
<context>
    <name>SyntaxLoss</name>
    <message>
        <source>第 %1 行：</source>
        <translation>第 %1 行：</translation>
    </message>
    <message>
        <source>第一个字的时间 %1 与行时间 %2 不同；%3 格式以行时间作为第一个字的开始，%1 将被舍去</source>
        <translation>第一個字的時間 %1 與行時間 %2 不同；%3 格式以行時間作為第一個字的開始，%1 將被捨去</translation>
    </message>
    <message>
        <source>歌词中的“%1”在 %2 格式中会被读作时间标签</source>
        <translation>歌詞中的「%1」在 %2 格式中會被讀作時間標籤</translation>
    </message>
    <message>
        <source>以 %1 格式保存时，下列各行的时间无法原样保留：</source>
        <translation>以 %1 格式儲存時，下列各行的時間無法原樣保留：</translation>
    </message>
    <message>
        <source>仍要保存吗？</source>
        <translation>仍要儲存嗎？</translation>
    </message>
    <message numerus="yes">
        <source>另有 %n 处</source>
        <translation>
            <numerusform>另有 %n 處</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tarvelo 只打开歌词 (%1) 和歌曲 (%2)，不能打开：
%3</source>
        <translation>Tarvelo 只能開啟歌詞 (%1) 和歌曲 (%2)，無法開啟：
%3</translation>
    </message>
    <message>
        <source>载入音乐</source>
        <translation>載入音樂</translation>
    </message>
    <message>
        <source>所支持音乐类型 (%1)</source>
        <translation>支援的音訊類型 (%1)</translation>
    </message>
    <message>
        <source>载入歌词 Ctrl+O → 载入音乐 Ctrl+M → 每句开始唱时按 F2 → F9 测试同步 → Ctrl+S 保存</source>
        <translation>載入歌詞 Ctrl+O → 載入音樂 Ctrl+M → 每句開始唱時按 F2 → F9 測試同步 → Ctrl+S 儲存</translation>
    </message>
    <message>
        <source>歌手:</source>
        <translation>歌手:</translation>
    </message>
    <message>
        <source>歌曲名:</source>
        <translation>歌名:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>專輯:</translation>
    </message>
    <message>
        <source>编辑人:</source>
        <translation>編輯者:</translation>
    </message>
    <message>
        <source>歌曲总长度:</source>
        <translation>歌曲長度:</translation>
    </message>
    <message>
        <source>当前播放位置:</source>
        <translation>目前播放位置:</translation>
    </message>
    <message>
        <source>一次给出了 %1 首歌曲，只载入了最后一首。</source>
        <translation>一次給了 %1 首歌曲，只載入了最後一首。</translation>
    </message>
</context>
<context>
    <name>TimeProblemText</name>
    <message>
        <source>时间早于上一行 (%1)</source>
        <translation>時間早於上一行 (%1)</translation>
    </message>
    <message>
        <source>时间与上一行相同 (%1)</source>
        <translation>時間與上一行相同 (%1)</translation>
    </message>
    <message>
        <source>时间小于零 (%1)</source>
        <translation>時間小於零 (%1)</translation>
    </message>
    <message>
        <source>时间超过歌曲结尾 (%1)</source>
        <translation>時間超過歌曲結尾 (%1)</translation>
    </message>
    <message>
        <source>逐字时间不在本行之内 (%1)</source>
        <translation>逐字時間不在本行之內 (%1)</translation>
    </message>
    <message>
        <source>逐字时间先后颠倒 (%1)</source>
        <translation>逐字時間先後顛倒 (%1)</translation>
    </message>
    <message>
        <source>有歌词却没有时间</source>
        <translation>有歌詞卻沒有時間</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>UserKeys</name>
    <message>
        <source>设置文件中的这些快捷键未被采用：%1</source>
        <translation>設定檔中的這些快捷鍵未被採用：%1</translation>
    </message>
</context>
<context>
    <name>app::AboutDialog</name>
    <message>
        <source>关于 Tarvelo</source>
        <translation>關於 Tarvelo</translation>
    </message>
    <message>
        <source>本程序是自由软件，依照 GNU 通用公共许可证第 3 版或更新版本 (%1) 发布，不提供任何担保。</source>
        <translation>本程式是自由軟體，依照 GNU 通用公共授權條款第 3 版或更新版本 (%1) 發布，不提供任何擔保。</translation>
    </message>
    <message>
        <source>运行环境：</source>
        <translation>執行環境：</translation>
    </message>
</context>
<context>
    <name>app::CalibrationDialog</name>
    <message>
        <source>开始</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>校准按键延迟</source>
        <translation>校正按鍵延遲</translation>
    </message>
    <message>
        <source>按“开始”后会响起 %1 下咔嗒声，间隔长短不一。
每听到一声，就立刻按一下 F2 或空格键。</source>
        <translation>按下「開始」後會響起 %1 下喀噠聲，間隔長短不一。
每聽到一聲，就立刻按一下 F2 或空白鍵。</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>延迟补偿:</source>
        <translation>延遲補償:</translation>
    </message>
    <message>
        <source>请在每一声咔嗒时按 F2 或空格键…</source>
        <translation>請在每一聲喀噠時按 F2 或空白鍵…</translation>
    </message>
    <message>
        <source>只有 %1 次按键有效，至少需要 %2 次：原来的数值不变。可以再试一次。</source>
        <translation>只有 %1 次按鍵有效，至少需要 %2 次：原本的數值不變。可以再試一次。</translation>
    </message>
    <message>
        <source>测得延迟 %1 ms，波动 ±%2 ms，%3 次按键有效。按“使用”采用此数值。</source>
        <translation>測得延遲 %1 ms，誤差 ±%2 ms，%3 次按鍵有效。按「使用」採用此數值。</translation>
    </message>
    <message>
        <source>再测一次</source>
        <translation>再測一次</translation>
    </message>
    <message>
        <source>按键比咔嗒声早 %1 ms：这不是对咔嗒声的反应，原来的数值不变。请听到（或看到）每一声后再按，可以再试一次。</source>
        <translation>按鍵比喀噠聲早 %1 ms：這不是對喀噠聲的反應，原來的數值不變。請聽到（或看到）每一聲後再按，可以再試一次。</translation>
    </message>
    <message>
        <source>按键时间波动 ±%1 ms，超过 %2 ms：这些按键没有跟上咔嗒声，原来的数值不变。可以再试一次。</source>
        <translation>按鍵時間波動 ±%1 ms，超過 %2 ms：這些按鍵沒有跟上喀噠聲，原來的數值不變。可以再試一次。</translation>
    </message>
    <message>
        <source>没有可用的音频输出，听不到咔嗒声：请在标记闪亮时按键，或先选择声音输出设备。</source>
        <translation>沒有可用的音訊輸出，聽不到喀噠聲：請在標記閃亮時按鍵，或先選擇聲音輸出裝置。</translation>
    </message>
</context>
<context>
    <name>app::CommandRows</name>
    <message>
        <source>命令</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>快捷鍵</translation>
    </message>
</context>
<context>
    <name>app::ContactDialog</name>
    <message>
        <source>联系作者</source>
        <translation>聯絡作者</translation>
    </message>
    <message>
        <source>发现问题或有建议，请在这里报告：</source>
        <translation>發現問題或有建議，請到這裡回報：</translation>
    </message>
    <message>
        <source>报告里请写明：</source>
        <translation>回報時請寫明：</translation>
    </message>
    <message>
        <source>你做了什么（哪个菜单或按键），期望看到什么，实际看到什么；</source>
        <translation>你做了什麼（哪個選單或按鍵），預期看到什麼，實際看到什麼；</translation>
    </message>
    <message>
        <source>出错时的提示原文，以及歌词文件（或其中几行）和歌曲的格式；</source>
        <translation>出錯時的提示原文，以及歌詞檔（或其中幾行）和歌曲的格式；</translation>
    </message>
    <message>
        <source>下面的版本信息。</source>
        <translation>下面的版本資訊。</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>複製(&amp;C)</translation>
    </message>
</context>
<context>
    <name>app::DraftKeeper</name>
    <message>
        <source>未能写入恢复草稿：%1</source>
        <translation>無法寫入復原草稿：%1</translation>
    </message>
</context>
<context>
    <name>app::DraftRecovery</name>
    <message>
        <source>草稿中的歌曲无法打开，请重新载入音乐：%1</source>
        <translation>草稿中的歌曲無法開啟，請重新載入音樂：%1</translation>
    </message>
</context>
<context>
    <name>app::EmbedLyricsDialog</name>
    <message>
        <source>写入歌曲标签</source>
        <translation>寫入歌曲標籤</translation>
    </message>
    <message>
        <source>把歌词写入歌曲：%1</source>
        <translation>把歌詞寫入歌曲：%1</translation>
    </message>
    <message>
        <source>保留逐字时间（行内时间标签）</source>
        <translation>保留逐字時間（行內時間標籤）</translation>
    </message>
    <message>
        <source>写成 ID3v2.3（较旧的车载音响需要）</source>
        <translation>寫成 ID3v2.3（較舊的車用音響需要）</translation>
    </message>
    <message>
        <source>歌词语言（ISO 639-2，如 zho、eng）：</source>
        <translation>歌詞語言（ISO 639-2，如 zho、eng）：</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>歌曲中已有这些歌词：</source>
        <translation>歌曲中已有這些歌詞：</translation>
    </message>
    <message>
        <source>替换歌曲中已有的歌词</source>
        <translation>取代歌曲中已有的歌詞</translation>
    </message>
</context>
<context>
    <name>app::KeyListDialog</name>
    <message>
        <source>快捷键一览</source>
        <translation>快捷鍵一覽</translation>
    </message>
    <message>
        <source>搜索：命令、菜单或按键</source>
        <translation>搜尋：命令、選單或按鍵</translation>
    </message>
</context>
<context>
    <name>app::LineEndCapDialog</name>
    <message>
        <source>导出行尾</source>
        <translation>匯出行尾</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>LRC 的行没有结束时间。导出时每行结束于下一行开始处，但最长不超过此时长；载入歌曲时，最后一行结束于歌曲结尾（同样不超过此时长）。</source>
        <translation>LRC 的行沒有結束時間。匯出時每行結束於下一行開始處，但最長不超過此時長；載入歌曲時，最後一行結束於歌曲結尾（同樣不超過此時長）。</translation>
    </message>
    <message>
        <source>一行最长：</source>
        <translation>一行最長：</translation>
    </message>
</context>
<context>
    <name>app::LyricSession</name>
    <message>
        <source>关闭前请确认你是否需要保存!</source>
        <translation>關閉前請確認是否需要儲存！</translation>
    </message>
    <message>
        <source>打开歌词</source>
        <translation>開啟歌詞</translation>
    </message>
    <message>
        <source>所支持文件类型 (%1)</source>
        <translation>支援的檔案類型 (%1)</translation>
    </message>
    <message>
        <source>Lrc保存成功!</source>
        <translation>LRC 歌詞儲存成功！</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>已儲存到 %1</translation>
    </message>
    <message>
        <source>已按 GBK/GB18030 保存：许多播放器（ffmpeg、mpv、网页播放器）只读 UTF-8 的 LRC。</source>
        <translation>已依 GBK/GB18030 儲存：許多播放器（ffmpeg、mpv、網頁播放器）只讀 UTF-8 的 LRC。</translation>
    </message>
</context>
<context>
    <name>app::PasteTranslationDialog</name>
    <message>
        <source>粘贴翻译</source>
        <translation>貼上翻譯</translation>
    </message>
    <message>
        <source>每行歌词一行翻译，按顺序配对；空行不计。</source>
        <translation>每行歌詞一行翻譯，依順序配對；空行不計。</translation>
    </message>
</context>
<context>
    <name>app::PlayerTexts</name>
    <message>
        <source>暂停&amp;G</source>
        <translation>暫停&amp;G</translation>
    </message>
    <message>
        <source>播放&amp;P</source>
        <translation>播放&amp;P</translation>
    </message>
    <message>
        <source>歌曲总长度:%1</source>
        <translation>歌曲長度:%1</translation>
    </message>
    <message>
        <source>当前播放长度:%1</source>
        <translation>目前播放位置:%1</translation>
    </message>
    <message>
        <source>歌曲名:</source>
        <translation>歌名:</translation>
    </message>
    <message>
        <source>歌曲名:  %1</source>
        <translation>歌名:  %1</translation>
    </message>
</context>
<context>
    <name>app::RecentFilesMenu</name>
    <message>
        <source>（无）</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>“%1”已不存在，已从最近打开的列表中移除。</source>
        <translation>「%1」已不存在，已從最近開啟的清單中移除。</translation>
    </message>
</context>
<context>
    <name>app::RomanizationDialog</name>
    <message>
        <source>声调符号 (nǐ hǎo)</source>
        <translation>聲調符號 (nǐ hǎo)</translation>
    </message>
    <message>
        <source>声调数字 (ni3 hao3)</source>
        <translation>聲調數字 (ni3 hao3)</translation>
    </message>
    <message>
        <source>不标声调 (ni hao)</source>
        <translation>不標聲調 (ni hao)</translation>
    </message>
    <message>
        <source>重新生成已有的拼音行（会覆盖手动修改）</source>
        <translation>重新產生已有的拼音行（會覆蓋手動修改）</translation>
    </message>
    <message>
        <source>生成拼音</source>
        <translation>產生拼音</translation>
    </message>
    <message>
        <source>声调</source>
        <translation>聲調</translation>
    </message>
</context>
<context>
    <name>app::SeekBar</name>
    <message>
        <source>单击或拖动以跳到歌曲的某处</source>
        <translation>按一下或拖曳以跳到歌曲的某處</translation>
    </message>
</context>
<context>
    <name>app::ShiftTimesDialog</name>
    <message>
        <source>所有行</source>
        <translation>所有行</translation>
    </message>
    <message>
        <source>选中的行</source>
        <translation>選取的行</translation>
    </message>
    <message>
        <source>从光标所在行到末尾</source>
        <translation>從游標所在行到結尾</translation>
    </message>
    <message>
        <source>平移时间</source>
        <translation>平移時間</translation>
    </message>
    <message>
        <source> 毫秒</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>负数提前，正数推后</source>
        <translation>負數提前，正數延後</translation>
    </message>
    <message>
        <source>平移:</source>
        <translation>平移:</translation>
    </message>
</context>
<context>
    <name>app::ShortcutDialog</name>
    <message>
        <source>快捷键</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>筛选：命令、菜单或按键</source>
        <translation>篩選：命令、選單或按鍵</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>全部恢复默认</source>
        <translation>全部恢復預設</translation>
    </message>
    <message>
        <source>点一下按键栏，再按下新的按键；一秒内接着按下的键都算作这条命令的按键。</source>
        <translation>點一下按鍵欄，再按下新的按鍵；一秒內接著按下的鍵都算作這條命令的按鍵。</translation>
    </message>
    <message>
        <source>%1 已用于“%2”：请先给那条命令换一个键。</source>
        <translation>%1 已用於「%2」：請先給那條命令換一個鍵。</translation>
    </message>
</context>
<context>
    <name>app::SongTagCommands</name>
    <message>
        <source>请先载入歌曲。</source>
        <translation>請先載入歌曲。</translation>
    </message>
    <message>
        <source>歌曲“%1”的标签中没有歌词。</source>
        <translation>歌曲「%1」的標籤中沒有歌詞。</translation>
    </message>
    <message>
        <source>歌词来自歌曲的标签（%1）：%2</source>
        <translation>歌詞來自歌曲的標籤（%1）：%2</translation>
    </message>
    <message>
        <source>歌词为空，没有可写入歌曲的内容。</source>
        <translation>歌詞為空，沒有可寫入歌曲的內容。</translation>
    </message>
    <message>
        <source>歌词已写入歌曲：%1</source>
        <translation>歌詞已寫入歌曲：%1</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>歌手</source>
        <translation>歌手</translation>
    </message>
    <message>
        <source>专辑</source>
        <translation>專輯</translation>
    </message>
    <message>
        <source>%1：“%2” → “%3”</source>
        <translation>%1：「%2」→「%3」</translation>
    </message>
    <message>
        <source>歌曲的标签中已有不同的内容：
%1
要换成歌词中的吗？选“否”保留歌曲中的。</source>
        <translation>歌曲的標籤中已有不同的內容：
%1
要換成歌詞中的嗎？選「否」保留歌曲中的。</translation>
    </message>
</context>
<context>
    <name>app::TimeProblemList</name>
    <message>
        <source>检查时间</source>
        <translation>檢查時間</translation>
    </message>
    <message>
        <source>没有发现时间问题。</source>
        <translation>沒有發現時間問題。</translation>
    </message>
</context>
<context>
    <name>app::TimingTools</name>
    <message>
        <source>本行没有时间标签，无法微调</source>
        <translation>本行沒有時間標籤，無法微調</translation>
    </message>
    <message>
        <source>上面没有歌词行</source>
        <translation>上面沒有歌詞行</translation>
    </message>
    <message numerus="yes">
        <source>%n 个标签不能早于 00:00.00，已停在 00:00.00</source>
        <translation>
            <numerusform>%n 個標籤不能早於 00:00.00，已停在 00:00.00</numerusform>
        </translation>
    </message>
    <message>
        <source>各行已按时间排好</source>
        <translation>各行已依時間排好</translation>
    </message>
    <message>
        <source>请先载入音乐</source>
        <translation>請先載入音樂</translation>
    </message>
    <message>
        <source>这一行没有时间标签</source>
        <translation>這一行沒有時間標籤</translation>
    </message>
    <message numerus="yes">
        <source>%n 个标签不能晚于 %1，已停在 %1</source>
        <translation>
            <numerusform>%n 個標籤不能晚於 %1，已停在 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::TranslationCommands</name>
    <message>
        <source>粘贴的内容里没有翻译行。</source>
        <translation>貼上的內容裡沒有翻譯行。</translation>
    </message>
    <message>
        <source>歌词里没有可以配对的歌词行。</source>
        <translation>歌詞裡沒有可以配對的歌詞行。</translation>
    </message>
    <message>
        <source>歌词有 %1 行，翻译有 %2 行，行数不同，歌词未改动。
两边从这里开始对不上：歌词第 %3 行，翻译第 %4 行。</source>
        <translation>歌詞有 %1 行，翻譯有 %2 行，行數不同，歌詞未改動。
兩邊從這裡開始對不上：歌詞第 %3 行，翻譯第 %4 行。</translation>
    </message>
    <message>
        <source>没有翻译行</source>
        <translation>沒有翻譯行</translation>
    </message>
    <message numerus="yes">
        <source>删除了 %n 行翻译</source>
        <translation>
            <numerusform>刪除了 %n 行翻譯</numerusform>
        </translation>
    </message>
    <message>
        <source>每行都已有拼音；要重新生成，请勾选“重新生成已有的拼音行”</source>
        <translation>每行都已有拼音；要重新產生，請勾選「重新產生已有的拼音行」</translation>
    </message>
    <message>
        <source>没有需要拼音的歌词行</source>
        <translation>沒有需要拼音的歌詞行</translation>
    </message>
    <message numerus="yes">
        <source>生成了 %n 行拼音</source>
        <translation>
            <numerusform>產生了 %n 行拼音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>，保留了 %n 行已有的拼音</source>
        <translation>
            <numerusform>，保留了 %n 行已有的拼音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>；%n 行里的汉字读音需要手动填写</source>
        <translation>
            <numerusform>；%n 行裡的漢字讀音需要手動填寫</numerusform>
        </translation>
    </message>
    <message>
        <source>ICU 缺少音译规则“%1”（%2），无法生成拼音。</source>
        <translation>ICU 缺少音譯規則「%1」（%2），無法產生拼音。</translation>
    </message>
</context>
<context>
    <name>app::WaveformView</name>
    <message>
        <source>无法分析波形：%1</source>
        <translation>無法分析波形：%1</translation>
    </message>
    <message>
        <source>正在分析波形 %1%</source>
        <translation>正在分析波形 %1%</translation>
    </message>
    <message>
        <source>载入音乐后在此显示波形</source>
        <translation>載入音樂後會在此顯示波形</translation>
    </message>
    <message>
        <source>歌曲太长，波形只显示前 %1 分钟</source>
        <translation>歌曲太長，波形只顯示前 %1 分鐘</translation>
    </message>
</context>
<context>
    <name>app::WordMode</name>
    <message>
        <source>本行没有逐字标签</source>
        <translation>本行沒有逐字標籤</translation>
    </message>
    <message>
        <source>光标前没有逐字标签，无法微调</source>
        <translation>游標前沒有逐字標籤，無法微調</translation>
    </message>
</context>
</TS>
