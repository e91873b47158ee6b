// The smallest Qt 6 window comparable to the calculator's first view: 410 x 80, frameless,
// always on top, at the screen's top-left corner, one label. Start-up is measured against it.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setGeometry(0, 0, 410, 80);
    QLabel label(QStringLiteral("  Quillet-RV"), &window);
    label.setGeometry(0, 3, 296, 25);
    window.show();
    return app.exec();
}
