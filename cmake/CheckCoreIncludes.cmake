# Fails when a file under the core (ROOT) includes a Qt Widgets or Print
# Support header, QCustomPlot, or a header of the GUI layer (a project header
# outside core/). Writes STAMP when every file passes.
file(GLOB_RECURSE files ${ROOT}/*.h ${ROOT}/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "<(QtWidgets/|QtPrintSupport/|QtSvgWidgets/)?(QWidget|QApplication|QDialog|QMessageBox|QFileDialog|QLabel|QLineEdit|QPushButton|QAbstractButton|QLayout|QBoxLayout|QVBoxLayout|QHBoxLayout|QGridLayout|QScrollArea|QMainWindow|QPrinter|QSvgWidget|QGraphics[A-Za-z]*|QStyle[A-Za-z]*|QAbstractScrollArea|QFrame)>"
       OR line MATCHES "<Qt(Widgets|PrintSupport|SvgWidgets)[/>]"
       OR line MATCHES "qcustomplot"
       OR (line MATCHES "#[ \t]*include[ \t]*\"[a-z_]+/" AND NOT line MATCHES "\"core/"))
      file(RELATIVE_PATH rel ${ROOT} ${f})
      string(APPEND bad "\n  core/${rel}: ${line}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "The core must not include widget or GUI headers:${bad}")
endif()
file(TOUCH ${STAMP})
