/*
 * Keeps integer flags in a Qt property on the object itself.
 */
#include "app/tags.h"

#include <QVariant>

namespace kov {

// An unset tag also reads as 0.
int tagOf(const QObject *object) { return object ? object->property("Tag").toInt() : 0; }

void setTag(QObject *object, int value) {
  if (object) object->setProperty("Tag", value);
}

}  // namespace kov
