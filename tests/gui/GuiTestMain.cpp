// The windows need an application object before the first widget exists; the tests see the
// numeric locale the program sees.
#include "ui/qt/NumericLocale.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    marovane::ui::RestoreClassicNumbers();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
