plivet_part(SOURCES
    ApiSettings.cpp
    HttpOptions.h HttpOptions.cpp
    HttpMessages.h HttpMessages.cpp
    ClientError.h ClientError.cpp
    CancelToken.h CancelToken.cpp
    Interceptor.h
    RequestUrl.h RequestUrl.cpp
    ReplyWatchdog.h ReplyWatchdog.cpp
    AnswerBody.h AnswerBody.cpp
    HttpClient.h HttpClient.cpp
    BaseRespR.h BaseRespR.cpp
    HttpConfig.h HttpMethod.h
    PageLogin.h PageLogin.cpp
    Session.cpp
    NetUtil.h NetUtil.cpp)
