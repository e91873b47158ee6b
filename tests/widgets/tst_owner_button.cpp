// The owner-drawn button: its pixels in every state for both frame kinds, the picture's
// transparent colour, the caption, and the widget that draws only through paintOwnerButton.
#include "widgets/owner_button.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace quillet::widgets;

// Checks the owner-drawn button at two levels. The first group calls paintOwnerButton on a canvas
// filled with a sentinel colour and reads single pixels back, so frame, focus dots, picture and
// caption are tested without a widget. The second group uses OwnerButton itself: its grab has to
// equal the painted function, and its state has to follow mouse, focus and keys. ButtonState is
// registered as a metatype here because the data tables carry it in a column.
Q_DECLARE_METATYPE(ButtonState)

namespace {

const QColor kSentinel(1, 2, 3);
const QPoint kAt(3, 2); // where the button sits in the canvas: nothing may spill out of it
constexpr QRgb kBlack = 0xff000000;

// Inverts each channel: (0, 220, 0) becomes (255, 35, 255).
QColor inverted(const QColor& c) {
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// Leaves a margin of kAt on all four sides, so a 26 x 19 button gets a canvas of 32 x 23.
QImage canvas(const QSize& button) {
    QImage image(button + QSize(2 * kAt.x(), 2 * kAt.y()), QImage::Format_RGB32);
    image.fill(kSentinel);
    return image;
}

QImage paintButton(const QSize& size, const ButtonLook& look, const ButtonState& state) {
    QImage image = canvas(size);
    QPainter painter(&image);
    paintOwnerButton(painter, QRect(kAt, size), look, state);
    return image;
}

// The pixel (x, y) of the button painted at kAt.
QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(kAt.x() + x, kAt.y() + y);
}

// Finds spilled paint by looking for a margin pixel that no longer has the sentinel colour.
bool untouchedOutside(const QImage& image, const QSize& button) {
    const QRect inside(kAt, button);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && image.pixelColor(x, y) != kSentinel)
                return false;
        }
    }
    return true;
}

// Bounding box of the pixels of colour c within the button.
QRect boxOf(const QImage& image, const QSize& button, const QColor& c) {
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. If the
    // colour is not found the result stays null, so isEmpty() tells that it is absent.
    QRect box;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            if (at(image, x, y) == c)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A 4 x 2 picture: the key colour in its top-left corner and one more pixel, red elsewhere.
QImage keyedPicture(const QColor& key) {
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 0, key);
    // The second key pixel lies away from the corner, so a painter that skipped only the corner
    // pixel would fail.
    picture.setPixelColor(2, 1, key);
    return picture;
}

} // namespace

class TestOwnerButton : public QObject {
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
    void focusDots_data();
    void focusDots();
    void pictureTransparency_data();
    void pictureTransparency();
    void caption();
    void pressedFaceIsDarker_data();
    void pressedFaceIsDarker();
    void missingPicture();
    void widgetPaintsOnlyItsOwnLook();
    void followsMouseFocusAndPress();
    void keysClick_data();
    void keysClick();
    void setPictureRedraws();
};

// Each row gives the colours of the two-pixel frame, split into its top-left and bottom-right
// halves. Hover or focus turns the outer line black, whether or not the button is pressed; the
// inner line depends only on the frame kind and on pressed.
void TestOwnerButton::frame_data() {
    QTest::addColumn<bool>("flat");
    QTest::addColumn<ButtonState>("state");
    QTest::addColumn<QRgb>("outerTopLeft");     // (0, 0), (1, 0), (0, 1)
    QTest::addColumn<QRgb>("outerBottomRight"); // (w-1, h-1), (w-1, 0), (0, h-1)
    QTest::addColumn<QRgb>("innerTopLeft");     // (1, 1), (2, 1)
    QTest::addColumn<QRgb>("innerBottomRight"); // (w-2, h-2), (w-2, 1)

    // The same colour as the face (104, 104, 104) set in frame(); the two must be changed
    // together, since the flat rows expect the face in the inner line.
    const QRgb face = 0xff686868;
    const QRgb down = pressedFace(QColor(face)).rgb();
    QTest::newRow("flat at rest") << true << ButtonState{} << kDarkShadow << kDarkShadow << face
                                  << face;
    QTest::newRow("flat hover") << true << ButtonState{true, false, false} << kBlack << kBlack
                                << face << face;
    QTest::newRow("flat focused") << true << ButtonState{false, true, false} << kBlack << kBlack
                                  << face << face;
    QTest::newRow("flat pressed") << true << ButtonState{false, false, true} << kDarkShadow
                                  << kDarkShadow << down << down;
    QTest::newRow("flat pressed, hover, focus") << true << ButtonState{true, true, true} << kBlack
                                                << kBlack << down << down;
    QTest::newRow("raised at rest") << false << ButtonState{} << kHighlight << kDarkShadow
                                    << kLight << kShadow;
    QTest::newRow("raised hover") << false << ButtonState{true, false, false} << kBlack << kBlack
                                  << kLight << kShadow;
    QTest::newRow("raised focused") << false << ButtonState{false, true, false} << kBlack
                                    << kBlack << kLight << kShadow;
    // Pressing swaps the light and dark halves of both lines, so the button looks sunken. A flat
    // button keeps its outer line and only its face darkens.
    QTest::newRow("raised pressed") << false << ButtonState{false, false, true} << kDarkShadow
                                    << kHighlight << kShadow << kLight;
    QTest::newRow("raised pressed, hover, focus")
        << false << ButtonState{true, true, true} << kBlack << kBlack << kShadow << kLight;
}

void TestOwnerButton::frame() {
    QFETCH(bool, flat);
    QFETCH(ButtonState, state);
    QFETCH(QRgb, outerTopLeft);
    QFETCH(QRgb, outerBottomRight);
    QFETCH(QRgb, innerTopLeft);
    QFETCH(QRgb, innerBottomRight);

    const QSize size = flat ? QSize(26, 19) : QSize(22, 22);
    // Last column and row: 25 and 18 for the flat button, 21 and 21 for the raised one.
    const int r = size.width() - 1;
    const int b = size.height() - 1;
    ButtonLook look;
    look.face = QColor(104, 104, 104);
    look.flat = flat;
    const QImage image = paintButton(size, look, state);

    QVERIFY(untouchedOutside(image, size));
    QCOMPARE(at(image, 0, 0).rgb(), outerTopLeft);
    QCOMPARE(at(image, 1, 0).rgb(), outerTopLeft);
    QCOMPARE(at(image, 0, 1).rgb(), outerTopLeft);
    QCOMPARE(at(image, r, b).rgb(), outerBottomRight);
    // The top-right and bottom-left corners belong to the bottom-right half, so the order in which
    // the edges are drawn shows here.
    QCOMPARE(at(image, r, 0).rgb(), outerBottomRight);
    QCOMPARE(at(image, 0, b).rgb(), outerBottomRight);
    QCOMPARE(at(image, 1, 1).rgb(), innerTopLeft);
    QCOMPARE(at(image, 2, 1).rgb(), innerTopLeft);
    QCOMPARE(at(image, r - 1, b - 1).rgb(), innerBottomRight);
    QCOMPARE(at(image, r - 1, 1).rgb(), innerBottomRight);
    const QColor face = state.pressed ? pressedFace(look.face) : look.face;
    // (2, 2) is the first pixel inside the frame and lies outside the focus ring, which starts at
    // 3, so it shows the plain face in every state. The centre does too, as the look has neither
    // picture nor caption.
    QCOMPARE(at(image, 2, 2), face);
    QCOMPARE(at(image, size.width() / 2, size.height() / 2), face);
}

void TestOwnerButton::focusDots_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<ButtonState>("state");
    QTest::addColumn<bool>("dotted");

    QTest::newRow("26x19 at rest") << QSize(26, 19) << ButtonState{} << false;
    QTest::newRow("26x19 hover") << QSize(26, 19) << ButtonState{true, false, false} << false;
    QTest::newRow("26x19 focused") << QSize(26, 19) << ButtonState{false, true, false} << true;
    // Pressed alone is enough for the dots, even without the focus.
    QTest::newRow("26x19 pressed") << QSize(26, 19) << ButtonState{false, false, true} << true;
    QTest::newRow("22x22 focused") << QSize(22, 22) << ButtonState{false, true, false} << true;
    QTest::newRow("32x16 focused") << QSize(32, 16) << ButtonState{false, true, false} << true;
    // Taking 3 pixels off each side of 7 x 7 leaves the single pixel (3, 3); its sum 6 is even, so
    // it is inverted. With 6 x 6 nothing is left.
    QTest::newRow("7x7 focused (one pixel)") << QSize(7, 7) << ButtonState{false, true, false}
                                             << true;
    QTest::newRow("6x6 focused (no room)") << QSize(6, 6) << ButtonState{false, true, false}
                                           << false;
}

// On the ring 3 pixels inside the edge every pixel with an even x + y is inverted, each
// exactly once (so corners too); the pixels next to the ring keep the face.
void TestOwnerButton::focusDots() {
    QFETCH(QSize, size);
    QFETCH(ButtonState, state);
    QFETCH(bool, dotted);

    ButtonLook look;
    look.face = QColor(0, 220, 0);
    const QImage image = paintButton(size, look, state);
    const QColor face = state.pressed ? pressedFace(look.face) : look.face;
    const QRect ring = QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3);
    // Starts at 2 to skip the frame, so the face just outside the ring is compared as well.
    for (int y = 2; y < size.height() - 2; ++y) {
        for (int x = 2; x < size.width() - 2; ++x) {
            const QRect inside = ring.adjusted(1, 1, -1, -1);
            // The isValid() check is needed for 7 x 7. There the inner rectangle runs from 4 back
            // to 2, and QRect::contains treats such a rectangle as if its edges were swapped, so
            // it would report (3, 3) as inside and the dot would not be expected.
            const bool onRing = ring.contains(x, y) && !(inside.isValid() && inside.contains(x, y));
            const bool dot = dotted && onRing && (x + y) % 2 == 0;
            // A pixel inverted twice would have the face colour again, so a corner drawn by two
            // edges fails here.
            QCOMPARE(at(image, x, y), dot ? inverted(face) : face);
        }
    }
}

void TestOwnerButton::pictureTransparency_data() {
    QTest::addColumn<QColor>("key");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("black key") << QColor(Qt::black) << false;
    QTest::newRow("yellow key") << QColor(255, 255, 0) << false;
    QTest::newRow("MEM's key, pressed") << QColor(0, 239, 153) << true;
}

void TestOwnerButton::pictureTransparency() {
    QFETCH(QColor, key);
    QFETCH(bool, pressed);

    // The same picture is tried with direct colours and with a colour table, since the key has to
    // be recognised in both.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
        QImage picture = keyedPicture(key);
        if (format == QImage::Format_Indexed8)
            picture = picture.convertToFormat(format);
        ButtonLook look;
        // The face must differ from the key, or a key pixel that was painted could not be told
        // from one left out. The look carries no key of its own; it has to come from the picture.
        look.face = QColor(0, 0, 0) == key ? QColor(0, 220, 0) : QColor(0, 0, 0);
        look.picture = picture;
        const QSize size(21, 21);
        const QImage image = paintButton(size, look, ButtonState{false, false, pressed});
        const QColor face = pressed ? pressedFace(look.face) : look.face;
        // (21 - 4) / 2 = 8 and (21 - 2) / 2 = 9, one more each way while pressed
        const int x0 = 8 + pressed;
        const int y0 = 9 + pressed;
        // The two key pixels let the face through, and their red neighbours are painted.
        QCOMPARE(at(image, x0, y0), face);
        QCOMPARE(at(image, x0 + 2, y0 + 1), face);
        QCOMPARE(at(image, x0 + 1, y0), QColor(Qt::red));
        QCOMPARE(at(image, x0 + 3, y0 + 1), QColor(Qt::red));
        // The box is still the full 4 x 2, because every column and both rows keep at least one
        // red pixel. It also shows that the picture is neither scaled nor painted elsewhere.
        QCOMPARE(boxOf(image, size, Qt::red), QRect(x0, y0, 4, 2));
    }
}

void TestOwnerButton::caption() {
    ButtonLook look;
    look.face = QColor(104, 104, 104);
    look.caption = QColor(0, 255, 0);
    look.flat = false;
    look.text = QStringLiteral("8");
    look.font = QFont(QStringLiteral("Courier"), 10, QFont::Bold);
    // Without antialiasing the letter's pixels have exactly the caption colour, which boxOf needs
    // to find them.
    look.font.setStyleStrategy(QFont::NoAntialias);
    const QSize size(22, 22);

    const QRect rest = boxOf(paintButton(size, look, {}), size, look.caption);
    QVERIFY(!rest.isEmpty());
    // The middle of 22 pixels lies between 10 and 11 and QRect::center() rounds down, so 10 is
    // expected, with one pixel of tolerance for the glyph's shape.
    QVERIFY2(std::abs(rest.center().x() - 10) <= 1 && std::abs(rest.center().y() - 10) <= 1,
             "caption not centred");
    const QRect down = boxOf(paintButton(size, look, {false, false, true}), size, look.caption);
    // Pressing moves the whole caption one pixel right and down, the same shift the picture gets.
    QCOMPARE(down, rest.translated(1, 1));
}

void TestOwnerButton::pressedFaceIsDarker_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("pressed");

    // Non-zero channels lose three to four percent, as in 220 to 213 or 255 to 247, and a zero
    // stays zero. The values are compared exactly, so a change of rounding fails too.
    QTest::newRow("tool button") << QColor(0, 220, 0) << QColor(0, 213, 0);
    QTest::newRow("pad") << QColor(104, 104, 104) << QColor(100, 100, 100);
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(247, 247, 247);
    QTest::newRow("black") << QColor(0, 0, 0) << QColor(0, 0, 0);
}

void TestOwnerButton::pressedFaceIsDarker() {
    QFETCH(QColor, face);
    QFETCH(QColor, pressed);
    QCOMPARE(pressedFace(face), pressed);
}

// A picture that could not be loaded leaves frame and face only.
void TestOwnerButton::missingPicture() {
    ButtonLook look;
    look.face = QColor(0, 0, 0);
    const QImage image = paintButton(QSize(26, 19), look, {});
    // The black box is the button less one pixel on each side, 26 - 2 by 19 - 2, so the default
    // look has a one-pixel frame that is not black.
    QCOMPARE(boxOf(image, QSize(26, 19), look.face), QRect(1, 1, 24, 17));
}

void TestOwnerButton::widgetPaintsOnlyItsOwnLook() {
    // A desktop style must change nothing: the grab equals the painted function.
    const QStringList styles = QStyleFactory::keys();
    // The style applies to the whole application and stays set for the tests that run after this
    // one.
    QApplication::setStyle(QStyleFactory::create(styles.contains("Windows") ? "Windows"
                                                                            : styles.first()));
    ButtonLook look;
    look.face = QColor(0, 220, 0);
    look.picture = keyedPicture(Qt::black);
    OwnerButton button;
    button.setLook(look);
    button.resize(21, 21);
    // Would show as blue and red pixels if the widget let the style draw any part of it.
    button.setStyleSheet(QStringLiteral("background: blue; border: 3px solid red"));
    for (const bool down : {false, true}) {
        button.setDown(down);
        QImage expected(21, 21, QImage::Format_RGB32);
        {
            // The inner scope ends the painter before the image is compared.
            QPainter painter(&expected);
            paintOwnerButton(painter, expected.rect(), look, button.state());
        }
        // The grab may come in another pixel format, so it is converted before the images are
        // compared.
        QCOMPARE(button.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

void TestOwnerButton::followsMouseFocusAndPress() {
    QWidget window;
    auto* button = new OwnerButton(&window);
    auto* other = new OwnerButton(&window);
    button->setGeometry(5, 5, 21, 21);
    other->setGeometry(30, 5, 21, 21);
    window.resize(60, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(button->focusPolicy(), Qt::StrongFocus);

    // Local (3, 3) is (8, 8) in the window, because the button sits at (5, 5).
    QEnterEvent enter(QPointF(3, 3), QPointF(8, 8), QPointF(8, 8));
    QApplication::sendEvent(button, &enter);
    QVERIFY(button->state().hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QVERIFY(!button->state().hover);

    button->setFocus();
    QVERIFY(button->state().focused);
    // Tab goes to the next widget in order of creation, so other receives the focus.
    QTest::keyClick(button, Qt::Key_Tab);
    QVERIFY(other->state().focused);
    QVERIFY(!button->state().focused);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(button->state().pressed);
    QVERIFY(button->state().focused); // a click takes the focus, as on the classic desktop
    // The spy is created after the press, so the one click it counts comes from the release.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!button->state().pressed);
    QCOMPARE(clicked.count(), 1);
}

void TestOwnerButton::keysClick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // The keypad modifier comes with this key and must not block the click, whereas Control does.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("A") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

void TestOwnerButton::keysClick() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    QWidget window;
    auto* button = new OwnerButton(&window);
    button->setGeometry(5, 5, 21, 21);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // keyClick sends both press and release, so the count holds whichever of them makes the button
    // click.
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);

    // A held Enter clicks once.
    if (key == Qt::Key_Return && clicks == 1) {
        // The last argument marks the event as an auto-repeat; the count must stay at the one
        // click from before.
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(button, &repeat);
        QCOMPARE(clicked.count(), clicks);
    }
}

namespace {

// Counts the paint events of the widget it is installed on. It returns false so that each event
// still reaches the widget, which would otherwise not paint.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void TestOwnerButton::setPictureRedraws() {
    OwnerButton button;
    ButtonLook look;
    look.face = QColor(0, 0, 0);
    button.setLook(look);
    button.resize(21, 21);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    PaintCounter counter;
    button.installEventFilter(&counter);
    // Pixel (9, 9) is picture pixel (1, 0) once a picture is set: a 4 x 2 picture in 21 x 21
    // starts at (8, 9). That pixel is red in keyedPicture, so black here means no picture.
    QCOMPARE(button.grab().toImage().pixelColor(9, 9), QColor(0, 0, 0));

    // Read after the grab, which makes the widget paint too, so that only a later repaint can
    // raise the count.
    const int before = counter.paints;
    button.setPicture(keyedPicture(QColor(0, 0, 0)));
    // The repaint arrives through the event loop, so this has to poll. A grab alone would prove
    // nothing, since it paints the current look anyway.
    QTRY_VERIFY(counter.paints > before);
    QCOMPARE(button.grab().toImage().pixelColor(9, 9), QColor(Qt::red));
    // A null image takes the picture away again and the face returns.
    button.setPicture(QImage());
    QCOMPARE(button.grab().toImage().pixelColor(9, 9), QColor(0, 0, 0));
}

QTEST_MAIN(TestOwnerButton)
#include "tst_owner_button.moc"
