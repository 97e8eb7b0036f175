// Money as the host keeps it: a signed fixed-point number with four decimals,
// never a binary float.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>

class Currency {
public:
    static constexpr int64_t cEscala = 10000;

    constexpr Currency() = default;
    constexpr Currency(int prInteiro) : FValor(static_cast<int64_t>(prInteiro) * cEscala) {}
    // A float would otherwise convert silently through int and lose its decimals: use FromDouble.
    template <class T>
    requires std::is_floating_point_v<T> Currency(T)
    = delete;
    static constexpr Currency FromScaled(int64_t prValor) {
        Currency c;
        c.FValor = prValor;
        return c;
    }
    static Currency FromDouble(double prValor);  // rounded half away from zero to four decimals
    // "1234.56", "-0,5", "1.234,56" (a comma after the last dot is the decimal mark); raises EConvertError.
    static Currency FromString(const std::string& prTexto);

    constexpr int64_t Scaled() const { return FValor; }
    double ToDouble() const { return static_cast<double>(FValor) / cEscala; }
    int64_t Trunc() const { return FValor / cEscala; }
    // Fixed number of decimals (0..4), rounded half away from zero, with the given separator.
    std::string ToString(int prDecimais = 2, char prSeparador = '.') const;
    Currency Round(int prDecimais) const;
    bool IsZero() const { return FValor == 0; }

    Currency operator-() const { return FromScaled(-FValor); }
    Currency& operator+=(Currency prOutro) {
        FValor += prOutro.FValor;
        return *this;
    }
    Currency& operator-=(Currency prOutro) {
        FValor -= prOutro.FValor;
        return *this;
    }
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, int64_t b) { return FromScaled(a.FValor * b); }
    friend Currency operator*(Currency a, Currency b);  // rounded to four decimals
    friend Currency operator/(Currency a, Currency b);  // rounded; raises EConvertError on zero
    friend Currency operator/(Currency a, int64_t b);
    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    friend constexpr bool operator==(Currency a, Currency b) = default;

private:
    int64_t FValor = 0;
};
