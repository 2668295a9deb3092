#pragma once
// The guided tutorial on the results screen and the profile and CV charts.

namespace kov {

class TForm5;
class TForm6;
class TForm7;

// The results screen's and the two charts' overlays.
void attachResultsTutorials(TForm5 *form5, TForm6 *form6, TForm7 *form7);

}  // namespace kov
