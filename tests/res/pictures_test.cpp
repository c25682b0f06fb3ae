// The pictures and the icon: each loads from the resources, has the pixel size the dialogs are laid out
// for, draws one to one (no scaling, so lines stay crisp), uses nothing Qt's SVG renderer skips, and
// shows something. Pictures that stand on the dark-blue dialog background blend into it at their edges.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// How a picture meets what lies around it.
enum class Edge {
    Opaque,    // a light card with its own frame
    DarkBlue,  // drawn edge to edge on the background colour of picture 188
    Rounded,   // the icon: a dark-blue tile with transparent rounded corners
};

struct Picture {
    int id;
    QSize size;
    Edge edge;
};

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << "picture " << picture.id;
}

const Picture kPictures[] = {
    {128, {64, 64}, Edge::Rounded},
    {187, {586, 460}, Edge::DarkBlue},
    {188, {680, 605}, Edge::DarkBlue},
    {136, {156, 196}, Edge::DarkBlue},
    {133, {156, 196}, Edge::DarkBlue},
    {135, {156, 196}, Edge::DarkBlue},
    {137, {113, 196}, Edge::DarkBlue},
    {176, {118, 196}, Edge::DarkBlue},
    {177, {109, 196}, Edge::DarkBlue},
    {180, {200, 163}, Edge::Opaque},
    {181, {200, 100}, Edge::Opaque},
    {182, {200, 163}, Edge::Opaque},
    {183, {200, 180}, Edge::Opaque},
    {184, {200, 230}, Edge::Opaque},
    {172, {200, 150}, Edge::Opaque},
    {173, {200, 150}, Edge::Opaque},
    {170, {200, 150}, Edge::Opaque},
    {171, {200, 150}, Edge::Opaque},
    {162, {200, 120}, Edge::Opaque},
    {163, {200, 120}, Edge::Opaque},
    {164, {200, 120}, Edge::Opaque},
    {165, {200, 120}, Edge::Opaque},
};

const QRgb kDarkBlue = qRgb(0, 0, 117);

QString ResourcePath(int id)
{
    return QStringLiteral(":/pictures/%1.svg").arg(id);
}

QImage Render(int id, QSize size)
{
    QSvgRenderer renderer(ResourcePath(id));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QSet<QRgb> ColoursIn(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

QString Source(int id)
{
    QFile file(ResourcePath(id));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Everything Qt's SVG renderer says while a picture is loaded and drawn: malformed path data and
// references to elements that do not exist come as warnings.
class RendererComplaints {
public:
    RendererComplaints() { previous_ = qInstallMessageHandler(&Collect); }
    ~RendererComplaints()
    {
        qInstallMessageHandler(previous_);
        messages_.clear();
    }
    const QStringList& Messages() const { return messages_; }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            messages_.append(message);
    }
    static inline QStringList messages_;
    QtMessageHandler previous_;
};

class PictureTest : public testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsWithItsPixelSizeAndDrawsOneToOne)
{
    const Picture& picture = GetParam();
    QSvgRenderer renderer(ResourcePath(picture.id));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), picture.size);
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(picture.size)));
}

TEST_P(PictureTest, DrawsWithoutComplaintsAndShowsSomething)
{
    const Picture& picture = GetParam();
    QImage image;
    QStringList complaints;
    {
        RendererComplaints collector;
        image = Render(picture.id, picture.size);
        complaints = collector.Messages();
    }
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();
    if (picture.id != 188) {
        EXPECT_GT(ColoursIn(image, image.rect()).size(), 2);
    }
}

TEST_P(PictureTest, MeetsItsSurroundingsAtTheEdges)
{
    const Picture& picture = GetParam();
    const QImage image = Render(picture.id, picture.size);
    const QRect r = image.rect();
    if (picture.edge == Edge::Rounded) {
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        for (QPoint middle : {QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y()),
                              QPoint(r.right(), r.center().y())})
            EXPECT_EQ(image.pixel(middle), kDarkBlue) << middle.x() << "," << middle.y();
        return;
    }
    QSet<QRgb> edge = ColoursIn(image, QRect(r.left(), r.top(), r.width(), 1));
    edge += ColoursIn(image, QRect(r.left(), r.bottom(), r.width(), 1));
    edge += ColoursIn(image, QRect(r.left(), r.top(), 1, r.height()));
    edge += ColoursIn(image, QRect(r.right(), r.top(), 1, r.height()));
    for (QRgb colour : edge) {
        EXPECT_EQ(qAlpha(colour), 255);
        if (picture.edge == Edge::DarkBlue) {
            EXPECT_EQ(colour, kDarkBlue);
        }
    }
}

TEST_P(PictureTest, UsesOnlyElementsTheRendererDraws)
{
    // Filters, markers, patterns, clip paths and style sheets are skipped without a word by Qt's SVG
    // renderer; the pictures keep to plain shapes, paths, text and reuse.
    static const QSet<QString> drawn{"svg", "defs", "g", "use", "path", "rect", "circle", "line",
                                     "text", "tspan"};
    QXmlStreamReader xml(Source(GetParam().id));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            EXPECT_TRUE(drawn.contains(xml.name().toString())) << xml.name().toString().toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_P(PictureTest, NamesOneFontFamilyPerText)
{
    // Qt's SVG renderer takes the whole attribute as one family name: a list such as
    // "Liberation Sans, Arial" matches no font and the text falls back to the default face.
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& match : family.globalMatch(Source(GetParam().id))) {
        EXPECT_FALSE(match.captured(1).contains(QLatin1Char(','))) << match.captured(0).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) {
                             return "Picture" + std::to_string(info.param.id);
                         });

TEST(Pictures, ResourceFolderHoldsExactlyThePicturesOfTheProgram)
{
    QStringList expected;
    for (const Picture& picture : kPictures)
        expected.append(QStringLiteral("%1.svg").arg(picture.id));
    QStringList present = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    expected.sort();
    present.sort();
    EXPECT_EQ(present, expected);
}

TEST(Pictures, BackgroundIsPlainDarkBlue)
{
    const QImage image = Render(188, QSize(680, 605));
    EXPECT_EQ(ColoursIn(image, image.rect()), QSet<QRgb>{kDarkBlue});
}

TEST(Pictures, TitleLeavesTheEntryButtonOnCalmGround)
{
    // "WEJŚCIE" covers about x 255-330, y 398-421 of the intro dialog; keep a margin round it.
    const QImage image = Render(187, QSize(586, 460));
    EXPECT_EQ(ColoursIn(image, QRect(QPoint(235, 388), QPoint(350, 431))), QSet<QRgb>{kDarkBlue});
}

TEST(Pictures, IconStaysVisibleAtDesktopSizes)
{
    for (int side : {16, 32, 48}) {
        const QImage image = Render(128, QSize(side, side));
        int light = 0;
        int dark = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 255)
                    continue;
                if (qGray(pixel) > 170)
                    ++light;
                else if (qGray(pixel) < 60)
                    ++dark;
            }
        }
        EXPECT_GE(light, side * side / 12) << side << " px: the drawing fades into the background";
        EXPECT_GE(dark, side * side / 3) << side << " px: the background is lost";
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
