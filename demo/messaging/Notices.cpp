/*
 * Makes a notice in two halves that must agree: a page kept on a board in the service's state, and
 * a message whose link leads to that page. Both come from one step, where the notice's place on
 * the board becomes the page number and part of the message id. Notices are only appended here, so
 * a number keeps its meaning. The starting notices go straight into the given box, while later
 * ones pass through the messaging server, which also tells connected receivers.
 */
#include "demo/messaging/Notices.h"

#include "demo/messaging/MessagingServer.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QJsonDocument>

using namespace std::chrono_literals;

namespace demo {
namespace {

const std::string noticeBox = "NOTICE";

// The order of the fields matters, since notices are written as plain brace lists. These stop at
// the age or before it, and publish fills in the time.
struct Notice {
    /// What the list shows.
    QString text;
    QString heading;
    QString sender;
    /// HTML.
    QString body;
    std::chrono::seconds age{};
    QDateTime time;
};

/// The notices by the number of their page.
struct NoticeBoard {
    QList<Notice> notices;
};

/// Oldest first.
QList<Notice> sampleNotices(const Pupil& child)
{
    const QString school = child.school->plan.name;
    // The school needs at least one exam, because front() of an empty list is undefined.
    const QString exam = child.school->exams().front().name;
    return {
        {"欢迎使用Quillmark家长端，三分钟了解孩子的学习情况", "欢迎使用Quillmark家长端", "Quillmark",
         "<p>在这里，你可以随时了解孩子每一次考试的表现。</p>"
         "<h2>查成绩</h2><p>学校发布成绩后，首页会第一时间显示总分、各科得分和排名变化。</p>"
         "<h2>看报告</h2><p>成绩分析报告告诉你孩子的优势学科，以及哪些分数最容易拿回来。</p>"
         "<h2>用错题本</h2><p>做错的题目按学科自动整理，还可以导出打印，让孩子再做一遍。</p>",
         24h * 40},
        {"家长课堂：考试之后，怎样和孩子聊成绩？", "考试之后，怎样和孩子聊成绩？", "Quillmark家长课堂",
         "<h2>先听，再说</h2><p>请孩子自己讲讲哪一科满意、哪一科遗憾，不要急着评价。</p>"
         "<h2>和自己比</h2><p>试卷有难有易，名次的变化比分数更能说明问题。</p>"
         "<h2>只定一个小目标</h2><p>从错题里挑一个知识点，约定两周内弄懂它。</p>",
         24h * 12},
        {"冬季流感高发，请协助孩子做好个人防护", "冬季健康提示", school + "医务室",
         "<p>近期气温变化较大，请提醒孩子勤洗手、多喝水，保证每天八小时睡眠。</p>"
         "<p class=note>如有发热、咳嗽等症状，请及时就医，并向班主任请假。</p>",
         24h * 5},
        {format::fill("%@成绩已发布，快来看看%@的表现吧", exam, child.name), exam + "成绩已发布", school + "教务处",
         "<p>本次考试的阅卷工作已经结束，各科成绩、试题解析和分析报告均可查看。</p>"
         "<p>请在成绩详情页签字确认。如对成绩有疑问，请在三个工作日内联系任课老师。</p>",
         50h},
        {"下周五下午召开家长会，请准时参加", "家长会通知", school + "年级组",
         "<p>尊敬的家长：</p><p>为交流孩子本学期的学习和生活情况，年级组定于下周五召开家长会。</p>"
         "<p class=note>14:30 年级大会（报告厅）<br>15:30 班级交流（各班教室）</p>"
         "<p>校内车位有限，请尽量乘坐公共交通。</p>",
         26h},
        {format::fill("%@的错题本有更新，周末一起复习吧", child.name), "错题本已更新", "Quillmark",
         "<p>最近一次考试的错题已经整理完毕。每天重做三道错题，比做十道新题更有效。</p>"
         "<p>打开错题本，选择学科后即可查看，也可以导出为PDF打印。</p>",
         35min},
    };
}

Notice homeworkNotice(int number, std::chrono::seconds age)
{
    const QString heading = format::fill("第%d期作业提醒", number);
    return {heading + "：请督促孩子按时完成", heading, "班主任", "<p>请督促孩子独立完成今天的作业，并检查订正。</p>",
            age};
}

/// Gives the notice its page, and makes the message that leads there.
im2::MsgData publish(DemoService& service, Notice notice, const QString& userId)
{
    // The size is read before the append, so the first notice is number 0, with the page
    // "/notices/0" and the id "notice-0".
    QList<Notice>& board = service.state<NoticeBoard>().notices;
    const QString number = QString::number(board.size());
    notice.time = Clock::current().now().addSecs(-notice.age.count());
    board.append(notice);

    // The content travels as JSON text inside the message, with every value a string. Its time is
    // in seconds, whereas the message's createtime is in milliseconds.
    const QJsonObject content{{"body", notice.text},
                              {"type", "1"},
                              {"time_stamp", QString::number(notice.time.toSecsSinceEpoch())},
                              {"mode", "0"},
                              {"data", service.url("/notices/" + number)}};
    im2::MsgData message;
    message.set_msgid("notice-" + number.toStdString());
    message.set_msgtype("NOTICE");
    message.set_sender("system");
    message.set_sendername(notice.sender.toStdString());
    message.add_receivers(userId.toStdString());
    message.set_createtime(std::to_string(notice.time.toMSecsSinceEpoch()));
    message.set_msgcontent(QJsonDocument(content).toJson(QJsonDocument::Compact).toStdString());
    return message;
}

} // namespace

void addSampleNotices(DemoService& service, MessageBox& box)
{
    const auto add = [&](const Notice& notice) { box.add(publish(service, notice, sample::parent.userId), noticeBox); };
    const QList<Notice> samples = sampleNotices(service.sampleChild());
    // With the large option this is 5000 - 6 = 4994, which brings the total to largeNoticeCount as
    // long as sampleNotices returns six.
    const int olderCount = service.options().large ? largeNoticeCount - sampleNoticeCount : 0;
    // The ages count down towards the oldest sample's 40 days: the first is 4994 * 6 hours older
    // than that, the last 6 hours older. The box is thus filled oldest first, and the samples
    // follow in the same order.
    for (int index = 0; index < olderCount; ++index)
        add(homeworkNotice(index + 1, samples.first().age + 6h * (olderCount - index)));
    std::ranges::for_each(samples, add);
}

void sendNotice(DemoService& service, const QString& text, const QString& userId)
{
    auto& server = service.state<MessagingServer>();
    // No age is given, so it stays zero and the notice is dated now. The text is escaped for the
    // body because noticePage inserts the body as HTML.
    server.deliver(publish(service, {text, "通知", "Quillmark", "<p>" + text.toHtmlEscaped() + "</p>"}, userId),
                   noticeBox);
}

Response noticePage(DemoService& service, int number)
{
    const QList<Notice>& board = service.state<NoticeBoard>().notices;
    // The number is an index into the board, so the size itself is already out of range.
    if (number < 0 || number >= board.size())
        return notFound();
    const Notice& notice = board[number];
    return page(notice.heading, format::fill("<h1>%@</h1><p class=byline>%@ · %@</p>%@", notice.heading, notice.sender,
                                             notice.time.toString("yyyy年M月d日"), notice.body));
}

} // namespace demo
