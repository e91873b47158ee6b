// The compiled-in pictures: every bitmap with its size, colour depth, file layout and
// transparent colour, the icons, and the lookup by name. The BMP, ICO and PNG files are read
// from the source tree: they are the specified pictures, and the compiled-in pixels must show
// exactly what they hold.
#include "resources/bitmaps.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

using namespace quillet::resources;

namespace {

quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
qint32 i32(const QByteArray& b, int at) {
    return qFromLittleEndian<qint32>(b.constData() + at);
}

QString sourceFile(const QString& relative) {
    return QStringLiteral(QUILLET_SOURCE_DIR "/") + relative;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The file decoded by the reader of that format alone, never by a guess from its contents.
QImage decoded(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Both as the screen gets them: premultiplied, so that every transparent pixel is alike.
bool sameColours(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
           b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void bitmapFile_data();
    void bitmapFile();
    void bitmapPicture_data() { bitmapFile_data(); }
    void bitmapPicture();
    void lookupByName_data();
    void lookupByName();
    void iconFile();
    void mainIconPicture();
    void appIconPicture_data();
    void appIconPicture();
};

void TestResources::bitmapFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<QColor>("transparent");
    QTest::addColumn<QColor>("drawnIn"); // a colour the picture must use

    const QColor black(0, 0, 0);
    const QColor green(0, 255, 0);
    const QColor red(255, 0, 0);
    QTest::newRow("TOPLINE") << "TOPLINE" << 2 << 2 << 4 << black << black;
    QTest::newRow("CLOSEWIN") << "CLOSEWIN" << 24 << 12 << 4 << black << green;
    QTest::newRow("MINWIN") << "MINWIN" << 24 << 12 << 4 << black << green;
    QTest::newRow("CMAX") << "CMAX" << 24 << 12 << 4 << black << green;
    QTest::newRow("CMIN") << "CMIN" << 24 << 12 << 4 << black << green;
    QTest::newRow("HEL") << "HEL" << 24 << 12 << 4 << black << green;
    QTest::newRow("CLEAR") << "CLEAR" << 16 << 16 << 4 << QColor(255, 255, 0) << red;
    QTest::newRow("CALCU") << "CALCU" << 16 << 16 << 8 << black << QColor(255, 128, 192);
    QTest::newRow("MEM") << "MEM" << 16 << 16 << 8 << QColor(0, 239, 153) << red;
    QTest::newRow("LOG") << "LOG" << 16 << 16 << 8 << black << QColor(255, 255, 255);
}

// The file: an uncompressed, bottom-up, paletted device-independent bitmap, whose picture is
// the one compiled in.
void TestResources::bitmapFile() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitsPerPixel);

    const QString path = sourceFile(QStringLiteral("resources/bitmaps/%1.bmp").arg(name));
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.size() >= 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(u32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(u32(bytes, 14), 40U); // BITMAPINFOHEADER
    QCOMPARE(i32(bytes, 18), width);
    QCOMPARE(i32(bytes, 22), height); // positive: bottom-up
    QCOMPARE(u16(bytes, 26), quint16(1));
    QCOMPARE(u16(bytes, 28), quint16(bitsPerPixel));
    QCOMPARE(u32(bytes, 30), 0U); // BI_RGB
    const quint32 colours = u32(bytes, 46) ? u32(bytes, 46) : 1U << bitsPerPixel;
    QCOMPARE(colours, 1U << bitsPerPixel);
    const quint32 offset = u32(bytes, 10);
    QCOMPARE(offset, 14 + 40 + 4 * colours);
    const auto stride = quint32((width * bitsPerPixel + 31) / 32 * 4);
    QCOMPARE(quint32(bytes.size()), offset + stride * quint32(height));

    const QImage file = decoded(path, "bmp");
    QVERIFY(!file.isNull());
    QVERIFY(sameColours(bitmap(name.toStdString()), file));
}

// The picture as the buttons get it.
void TestResources::bitmapPicture() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QColor, transparent);
    QFETCH(QColor, drawnIn);

    const QImage picture = bitmap(name.toStdString());
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(width, height));
    QCOMPARE(picture.pixelColor(0, 0), transparent); // drawn transparently in
    bool found = false;
    for (int y = 0; y < height && !found; ++y) {
        for (int x = 0; x < width && !found; ++x)
            found = picture.pixelColor(x, y) == drawnIn;
    }
    QVERIFY2(found, "the picture lacks its main colour");
    if (name != QLatin1String("TOPLINE")) {
        int seeThrough = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                seeThrough += picture.pixelColor(x, y) == transparent;
        }
        QVERIFY2(seeThrough > 0 && seeThrough < width * height, "no picture or no background");
    }
}

void TestResources::lookupByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sameAs"); // empty: no bitmap

    QTest::newRow("closewin") << "closewin"
                              << "CLOSEWIN";
    QTest::newRow("Log") << "Log"
                         << "LOG";
    QTest::newRow("cMiN") << "cMiN"
                          << "CMIN";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unknown") << "PLUS"
                             << "";
    QTest::newRow("MAIN is the icon") << "MAIN"
                                      << "";
    QTest::newRow("with extension") << "LOG.bmp"
                                    << "";
    QTest::newRow("path") << "bitmaps/LOG"
                          << "";
    QTest::newRow("trailing blank") << "MEM "
                                    << "";
    QTest::newRow("prefix") << "CM"
                            << "";
}

void TestResources::lookupByName() {
    QFETCH(QString, name);
    QFETCH(QString, sameAs);

    const QImage picture = bitmap(name.toStdString());
    if (sameAs.isEmpty()) {
        QVERIFY(picture.isNull());
        return;
    }
    QVERIFY(!picture.isNull());
    QCOMPARE(picture, bitmap(sameAs.toStdString()));
}

// The file: one 32 x 32 image of 256 colours with its mask, whose picture is the one
// compiled in.
void TestResources::iconFile() {
    const QString path = sourceFile(QStringLiteral("resources/bitmaps/MAIN.ico"));
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.size() > 22 + 40);
    QCOMPARE(u16(bytes, 2), quint16(1)); // an icon
    QCOMPARE(u16(bytes, 4), quint16(1)); // one image
    QCOMPARE(quint8(bytes[6]), quint8(32));
    QCOMPARE(quint8(bytes[7]), quint8(32));
    QCOMPARE(u16(bytes, 12), quint16(8));
    const int image = int(u32(bytes, 18));
    QCOMPARE(u32(bytes, image), 40U);
    QCOMPARE(i32(bytes, image + 4), 32);
    QCOMPARE(i32(bytes, image + 8), 64); // colours and mask
    QCOMPARE(u16(bytes, image + 14), quint16(8));
    QCOMPARE(u32(bytes, image + 16), 0U);

    const QImage file = decoded(path, "ico");
    QVERIFY(!file.isNull());
    QVERIFY(sameColours(mainIcon().pixmap(32, 32).toImage(), file));
}

void TestResources::mainIconPicture() {
    const QIcon main = mainIcon();
    QVERIFY(!main.isNull());
    const QImage shown = main.pixmap(32, 32).toImage();
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(16, 16)), 255);
}

void TestResources::appIconPicture_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64})
        QTest::addRow("%d", size) << size;
}

// The window's icon is the installed theme icon of that size, pixel for pixel.
void TestResources::appIconPicture() {
    QFETCH(int, size);

    const QString path = sourceFile(QStringLiteral("data/icons/quillet-%1.png").arg(size));
    const QImage file = decoded(path, "png");
    QVERIFY(!file.isNull());
    const QImage shown = appIcon().pixmap(size, size).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    QVERIFY(sameColours(shown, file));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
