#pragma once
// The words drawn inside the program's pictures (resources/**/*.svg): the
// help and export banners, the tutorial's drawings. The pictures stay in
// Portuguese; each word is translated under the context "kov::artwork" when a
// picture is loaded, and the list here is what lupdate finds them by. A test
// holds the list to the pictures' words, so an edit of one without the other
// fails.
//
// A text element marked translate="no" is a name (the program's, the
// institutions' logos) and is drawn as written.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kov {

// The pictures' words as they write them, each once: every text or tspan
// element that holds a letter and is not marked translate="no".
QStringList artworkTexts();

// The words of one picture, in its order, as artworkTexts() counts them.
QStringList artworkTextsOf(const QByteArray &svg);

// `svg` with each of its words translated under "kov::artwork", and its
// decimal numbers ("12,4") written with the locale's decimal separator; the
// very bytes when nothing changes (Portuguese in a Brazilian locale).
QByteArray translatedArtwork(const QByteArray &svg);

// The picture at `resource` (a file or a :/ resource) with its words
// translated; empty when it cannot be read.
QByteArray artworkData(const QString &resource);

}  // namespace kov
