#include "circuits/valueboxes.h"

#include "worked/failure.h"

namespace meshora {

QString valueBoxName(int box)
{
    return QStringLiteral("TXT%1").arg(box);
}

std::array<double, 8> readValueBoxes(const ValueTexts& values)
{
    std::array<double, 8> numbers{};
    for (int i = 0; i < 8; ++i)
        numbers[std::size_t(i)] = lenientNumberOf(valueBoxName(i + 1), values[std::size_t(i)]);
    return numbers;
}

} // namespace meshora
