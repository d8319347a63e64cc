#include <QApplication>
#include <QLabel>

// Placeholder until the preset form lands: shows that the build works.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tagwell");
    QApplication::setApplicationVersion(TAGWELL_VERSION);
    QLabel label("Tagwell " TAGWELL_VERSION "\n\nThe preset form is not built yet.\nThis window only shows that the build works.");
    label.setAlignment(Qt::AlignCenter);
    label.setWindowTitle("Tagwell");
    label.resize(480, 200);
    label.show();
    return app.exec();
}
