// The desktop application. For now a main window with an empty work area.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Quorvik TARVO");
  QApplication::setApplicationName("TARVO");

  QMainWindow window;
  window.setWindowTitle("TARVO");
  window.setCentralWidget(new QWidget(&window));
  window.resize(1024, 768);
  window.show();
  return QApplication::exec();
}
