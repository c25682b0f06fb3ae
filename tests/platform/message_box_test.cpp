// The desktop's message box on a laptop's screen of 1366 × 768 pixels (the offscreen platform's screen,
// set up so by this test's CMake entry): whatever its text, the box and its OK button lie on the screen,
// and the OK button closes it, from the keyboard as with the mouse. A text that fits is shown as Qt's own
// box shows it.

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/message_box.h"

namespace platform {
namespace {

QString Lines(int count, const QString& line)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("%1 %2").arg(i).arg(line));
    return lines.join(u'\n');
}

struct Text {
    const char* what;
    QString text;
    bool fits;  // on the screen as Qt's own box shows it
};

const Text Texts[] = {
    {"one line", QStringLiteral("Please enter a number."), true},
    {"twenty lines", Lines(20, QStringLiteral("zla.trasol:3:1: unknown key \"k\"")), true},
    {"10 000 lines", Lines(10000, QStringLiteral("zla.trasol:3:1: unknown key \"k\"")), false},
    {"1000 lines wider than the screen",
     Lines(1000, QStringLiteral("nazwa pliku ").repeated(20)), false},
    {"one word of 200 000 letters", QString(200000, u'x'), false},
};

enum class Close { Enter, Click };

// What the box showed, and whether the user's action closed it.
struct Seen {
    QRect frame;
    QRect okButton;  // on the screen
    QSize size;
    QString text;
    int scrollRange = 0;  // of the text, if it scrolls
    bool closed = false;
};

// Shows `text` through the program's message box, and has `act` act as the user once it is on the screen;
// a box left open is then closed.
void ShowAndAct(const QString& text, const std::function<void(QMessageBox* box)>& act)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box on top";
            return;
        }
        act(box);
        if (box->isVisible())
            box->done(QMessageBox::Ok);
    });
    MessageBox(text.toStdString());
}

// Where a key goes in the box.
QWidget* KeyTarget(QMessageBox* box)
{
    return box->focusWidget() ? box->focusWidget() : box;
}

Seen ShowAndClose(const QString& text, Close close)
{
    Seen seen;
    ShowAndAct(text, [&](QMessageBox* box) {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.frame = box->frameGeometry();
        seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.size = box->size();
        // The text as Qt's box shows it, or in a view that scrolls once it has laid the text out.
        if (const auto* view = box->findChild<QTextEdit*>()) {
            seen.text = view->toPlainText();
            const QScrollBar* scrollBar = view->verticalScrollBar();
            static_cast<void>(QTest::qWaitFor([scrollBar] { return scrollBar->maximum() > 0; }));
            seen.scrollRange = scrollBar->maximum();
        } else {
            seen.text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        }
        if (close == Close::Enter)
            QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        else
            QTest::mouseClick(ok, Qt::LeftButton);
        seen.closed = !box->isVisible();
    });
    return seen;
}

// The size Qt's own message box has for `text`.
QSize QtBoxSize(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("trasol"), text, QMessageBox::Ok);
    box.show();
    const QSize size = box.size();
    box.hide();
    return size;
}

void PrintTo(const Text& text, std::ostream* out)
{
    *out << text.what;
}

class MessageBoxOnALaptop : public testing::TestWithParam<Text> {};

TEST_P(MessageBoxOnALaptop, StaysOnTheScreenAndClosesWithItsOkButton)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768)) << "the screen this test sets up";
    const Text& text = GetParam();
    for (const Close close : {Close::Enter, Close::Click}) {
        SCOPED_TRACE(close == Close::Enter ? "Enter" : "a click on OK");
        const Seen seen = ShowAndClose(text.text, close);
        EXPECT_TRUE(screen.contains(seen.frame)) << seen.frame.x() << "," << seen.frame.y() << " "
                                                 << seen.frame.width() << " × " << seen.frame.height();
        EXPECT_TRUE(screen.contains(seen.okButton));
        EXPECT_EQ(seen.text, text.text) << "the whole text, shown or scrolled to";
        EXPECT_TRUE(seen.closed);
        if (text.fits) {
            EXPECT_EQ(seen.size, QtBoxSize(text.text));
            EXPECT_EQ(seen.scrollRange, 0);
        } else {
            EXPECT_GT(seen.scrollRange, 0);
        }
    }
}

// Without a mouse: Tab reaches a long text, Page Down and Ctrl+End scroll it to its last line, and Enter
// still closes the box.
TEST(MessageBoxOnALaptopKeyboard, TabReachesALongTextThatPageDownScrollsAndEnterCloses)
{
    bool closed = false;
    ShowAndAct(Texts[2].text, [&](QMessageBox* box) {
        const auto* view = box->findChild<QTextEdit*>();
        ASSERT_NE(view, nullptr) << "a text that scrolls";
        const QScrollBar* scrollBar = view->verticalScrollBar();
        ASSERT_TRUE(QTest::qWaitFor([scrollBar] { return scrollBar->maximum() > 0; }));
        EXPECT_EQ(KeyTarget(box), box->button(QMessageBox::Ok)) << "the box opens with OK to press";
        QTest::keyClick(KeyTarget(box), Qt::Key_Tab);
        EXPECT_EQ(KeyTarget(box), view);
        QTest::keyClick(KeyTarget(box), Qt::Key_PageDown);
        EXPECT_GT(scrollBar->value(), 0);
        QTest::keyClick(KeyTarget(box), Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(view->textCursor().atEnd());
        // The text is laid out a part at a time, and the range of the scroll bar follows.
        EXPECT_TRUE(QTest::qWaitFor([scrollBar] { return scrollBar->value() == scrollBar->maximum(); }))
            << scrollBar->value() << " of " << scrollBar->maximum();
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        closed = !box->isVisible();
    });
    EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageBoxOnALaptop, testing::ValuesIn(Texts),
                         [](const testing::TestParamInfo<Text>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

}  // namespace
}  // namespace platform
