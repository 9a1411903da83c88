// The anchor of the cold start figure: a Qt program that shows one empty
// window and quits as soon as its event loop runs, linking nothing of the
// game.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, &application, [] { QCoreApplication::quit(); });
    return application.exec();
}
