<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AlbumDeniedView</name>
    <message>
        <source>无法访问相册</source>
        <translation>No access to your photos</translation>
    </message>
    <message>
        <source>请在设置中允许访问照片，才能从相册选择图片</source>
        <translation>Allow access to your photos in Settings to choose pictures from your library</translation>
    </message>
    <message>
        <source>去设置</source>
        <translation>Open Settings</translation>
    </message>
</context>
<context>
    <name>AlbumDirRow</name>
    <message>
        <source>打开这个相册</source>
        <translation>Opens this album</translation>
    </message>
</context>
<context>
    <name>AlbumGridCell</name>
    <message>
        <source>本地相机</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>AI相机</source>
        <translation>AI Camera</translation>
    </message>
    <message>
        <source>第 %1 张照片，共 %2 张</source>
        <translation>Photo %1 of %2</translation>
    </message>
    <message>
        <source>照片读取中</source>
        <translation>Photo loading</translation>
    </message>
    <message>
        <source>已选满，不能再选</source>
        <translation>Selection full, no more can be chosen</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>第 %1 个选择</source>
        <translation>Choice %1</translation>
    </message>
</context>
<context>
    <name>AlbumMainView</name>
    <message>
        <source>正在读取照片</source>
        <translation>Loading photos</translation>
    </message>
    <message>
        <source>没有发现照片哦</source>
        <translation>No photos found</translation>
    </message>
    <message>
        <source>你只允许访问部分照片</source>
        <translation>You allowed access to some photos only</translation>
    </message>
    <message>
        <source>部分照片没有读取出来</source>
        <translation>Some photos could not be loaded</translation>
    </message>
    <message>
        <source>选择更多照片</source>
        <translation>Select more photos</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>AlbumPageView</name>
    <message>
        <source>全部相片</source>
        <translation>All Photos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1，收起相册列表</source>
        <translation>%1, hide album list</translation>
    </message>
    <message>
        <source>%1，打开相册列表</source>
        <translation>%1, show album list</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>AlbumPopWindow</name>
    <message>
        <source>相册列表</source>
        <translation>Album list</translation>
    </message>
</context>
<context>
    <name>AlbumPreviewView</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>第 %1 张照片，共 %2 张</source>
        <translation>Photo %1 of %2</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>第 %1 个选择</source>
        <translation>Choice %1</translation>
    </message>
</context>
<context>
    <name>CommentSuggestForm</name>
    <message>
        <source>意见与建议</source>
        <translation>Your feedback and suggestions</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>出错页面</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>出错：参数 %1 的类型错误，应为%2</source>
        <translation>Error: parameter %1 has the wrong type, expected %2</translation>
    </message>
    <message>
        <source>出错：%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>传递参数为空</source>
        <translation>no parameters were passed</translation>
    </message>
    <message>
        <source>页面创建失败</source>
        <translation>the page could not be created</translation>
    </message>
    <message>
        <source>页面加载失败</source>
        <translation>the page could not be loaded</translation>
    </message>
</context>
<context>
    <name>MessageHomeAnnouncement</name>
    <message numerus="yes">
        <source>刷新完成，共 %1 条</source>
        <translation>
            <numerusform>Refreshed, %1 message</numerusform>
            <numerusform>Refreshed, %1 messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新增 %1 条</source>
        <translation>
            <numerusform>%1 new message</numerusform>
            <numerusform>%1 new messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新增 %1 条，没有更多数据了</source>
        <translation>
            <numerusform>%1 new message, no more messages</numerusform>
            <numerusform>%1 new messages, no more messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageHomeView</name>
    <message>
        <source>消息</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>消息列表</source>
        <translation>Message list</translation>
    </message>
</context>
<context>
    <name>MessageRow</name>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>类型错误</source>
        <translation>Unsupported message</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Yesterday</translation>
    </message>
    <message numerus="yes">
        <source>%1条未读</source>
        <extracomment>A screen reader&apos;s part of a message row; %1 is the count of unread messages.</extracomment>
        <translation>
            <numerusform>%1 unread message</numerusform>
            <numerusform>%1 unread messages</numerusform>
        </translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Between the parts of a message row that a screen reader reads, where it pauses.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>消息</source>
        <extracomment>What a screen reader says for a message row with no sender, text, time or unread count.</extracomment>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>NetUtil</name>
    <message>
        <source>连接超时</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>响应超时</source>
        <translation>Response timed out</translation>
    </message>
    <message>
        <source>出现异常</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>请求取消</source>
        <translation>Request cancelled</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ParamReader</name>
    <message>
        <source>文本</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>布尔值</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>文本列表</source>
        <translation>a list of texts</translation>
    </message>
</context>
<context>
    <name>ReputationsView</name>
    <message>
        <source>我的专家声望</source>
        <translation>My Expert Reputation</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>plivet::AlbumModel</name>
    <message>
        <source>全部相片</source>
        <translation>All Photos</translation>
    </message>
    <message numerus="yes">
        <source>最多选择%1张图片</source>
        <translation>
            <numerusform>You can choose up to %1 photo</numerusform>
            <numerusform>You can choose up to %1 photos</numerusform>
        </translation>
    </message>
    <message>
        <source>没有拍摄照片</source>
        <translation>No photo was taken</translation>
    </message>
</context>
<context>
    <name>plivet::CommentSuggest</name>
    <message>
        <source>意见与建议</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>plivet::RefreshController</name>
    <message>
        <source>下拉刷新</source>
        <translation>Pull down to refresh</translation>
    </message>
    <message>
        <source>释放立即刷新</source>
        <translation>Release to refresh</translation>
    </message>
    <message>
        <source>正在刷新…</source>
        <translation>Refreshing…</translation>
    </message>
    <message>
        <source>刷新完成</source>
        <translation>Refreshed</translation>
    </message>
    <message>
        <source>刷新失败</source>
        <translation>Refresh failed</translation>
    </message>
    <message>
        <source>上拉加载更多</source>
        <translation>Pull up to load more</translation>
    </message>
    <message>
        <source>释放立即加载</source>
        <translation>Release to load</translation>
    </message>
    <message>
        <source>正在加载…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>没有更多数据了</source>
        <translation>Nothing more to load</translation>
    </message>
    <message>
        <source>加载失败，上拉重试</source>
        <translation>Loading failed, pull up to retry</translation>
    </message>
</context>
<context>
    <name>plivet::ReputationsModel</name>
    <message>
        <source>传递给plivet参数错误！！ 
cookie:%1  
userId:%2</source>
        <translation>Wrong parameters passed to plivet! 
cookie:%1  
userId:%2</translation>
    </message>
</context>
<context>
    <name>plivet::feedback::CommentSuggestPageState</name>
    <message>
        <source>提交失败</source>
        <translation>Submission failed</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Submitted, thank you</translation>
    </message>
</context>
<context>
    <name>plivet::message::MessageHomePageState</name>
    <message>
        <source>刷新失败</source>
        <translation>Refresh failed</translation>
    </message>
    <message>
        <source>没有更多数据了</source>
        <translation>No more messages</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>加载更多</source>
        <translation>Load more</translation>
    </message>
</context>
</TS>
