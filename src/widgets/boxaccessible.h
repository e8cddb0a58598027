#pragma once

namespace meshora {

// Every line edit heard through the program's own accessible interface: the text interface Qt 6.4
// gives a line edit answers a screen reader's "the line at the caret" with the text before the
// caret's last character, so a box was heard one character short ("54.053583733685" for
// "54.0535837336856", "1" for "19", nothing for "2"), and a read-only box not selected was heard
// with no value. A line edit has one line: this one is its whole text. Installed once.
void installBoxAccessibility();

} // namespace meshora
