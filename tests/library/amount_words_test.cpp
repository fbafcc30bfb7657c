#include "library/amount_words.h"
#include "support/testing.h"

namespace dolvex {
namespace {

TEST(AmountsInWords, FollowTheWordingOfCommercialDocuments)
{
    const std::pair<QString, const char*> cases[] = {
        {moneda(0.5_dec), "CERO PESOS 50/100 MN"},
        {moneda(1), "UN PESO 00/100 MN"},
        {moneda(21), "VEINTIUN PESOS 00/100 MN"},
        {moneda(30), "TREINTA PESOS 00/100 MN"},
        {moneda(100), "CIEN PESOS 00/100 MN"},
        {moneda(101), "CIENTO UN PESOS 00/100 MN"},
        {moneda(1234.56_dec), "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 MN"},
        {moneda(100'000), "CIEN MIL PESOS 00/100 MN"},
        {moneda(1'500'000), "UN MILLON QUINIENTOS MIL PESOS 00/100 MN"},
        {moneda(2'000'001), "DOS MILLONES UN PESOS 00/100 MN"},
        {moneda(10.999_dec), "DIEZ PESOS 99/100 MN"},
        {moneda(10.9999_dec), "ONCE PESOS 00/100 MN"},
        {monedaDolar(0), "CERO DOLARES 00/100 DLS"},
        {monedaDolar(1.05_dec), "UN DOLAR 05/100 DLS"},
        {monedaDolar(2), "DOS DOLARES 00/100 DLS"},
        {dolar(0), "CERO DLLS 00/100 M.E."},
        {dolar(81.25_dec), "EIGHTY ONE DLLS 25/100 M.E."},
        {dolar(2345), "TWO THOUSAND THREE HUNDRED FORTY FIVE DLLS 00/100 M.E."},
        {dolar(105'000'029), "ONE HUNDRED FIVE MILLION TWENTY NINE DLLS 00/100 M.E."},
        {dolar(2'000'000), "TWO MILLIONS DLLS 00/100 M.E."},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

TEST(AmountsInWords, WhatCannotBeSpelledComesBackInDigits)
{
    EXPECT_EQ(moneda(999999999.99_dec),
              "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL "
              "NOVECIENTOS NOVENTA Y NUEVE PESOS 99/100 MN");
    EXPECT_EQ(moneda(1000000000.5_dec), "1000000000.50");
    EXPECT_EQ(moneda(-12), "       -12");
    EXPECT_EQ(moneda(-0.5_dec), "CERO PESOS 50/100 MN");
}

} // namespace
} // namespace dolvex
