#pragma once
// The published figures the segmentation sample is drawn from: the Spanish adult population by
// region, age, sex, education and subjective social class. Each table names its source and year.
// The figures are the published ones rounded (populations to the thousand, shares to the tenth of
// a point); the sample only needs shares that are right to about a point.

#include <array>
#include <string_view>

namespace vendora::tools::segmentation {

// Population on 1 January 2023 by autonomous community, in thousands.
// Source: INE, Estadística Continua de Población (ECP), 1-1-2023, población residente por
// comunidad autónoma. The whole population stands for the adult one: the adult share differs by
// less than two points between communities.
// The four regions of the exercise group the communities by compass point: the north coast and
// the upper Ebro and Duero basins ("Norte"), the Mediterranean side ("Este"), Madrid, Castilla-La
// Mancha and Extremadura inland ("Oeste"), and Andalucía with the Canaries, Ceuta and Melilla
// ("Sur").
struct Community {
    std::string_view name;
    int region;  // code of "Región": 1 Norte, 2 Este, 3 Oeste, 4 Sur
    double thousands;
};

inline constexpr std::array<Community, 19> kCommunities{{
    {"Galicia", 1, 2699},
    {"Principado de Asturias", 1, 1006},
    {"Cantabria", 1, 588},
    {"País Vasco", 1, 2216},
    {"Comunidad Foral de Navarra", 1, 672},
    {"La Rioja", 1, 322},
    {"Aragón", 1, 1341},
    {"Castilla y León", 1, 2383},
    {"Cataluña", 2, 7901},
    {"Comunitat Valenciana", 2, 5217},
    {"Illes Balears", 2, 1210},
    {"Región de Murcia", 2, 1551},
    {"Comunidad de Madrid", 3, 6871},
    {"Castilla-La Mancha", 3, 2084},
    {"Extremadura", 3, 1054},
    {"Andalucía", 4, 8584},
    {"Canarias", 4, 2238},
    {"Ceuta", 4, 83},
    {"Melilla", 4, 85},
}};

// Population aged 18 and over on 1 January 2023 by age group, in thousands, and the share of
// women in each group. Source: INE, Estadística Continua de Población, 1-1-2023, población por
// sexo y grupos quinquenales de edad (the first group is 18 to 24).
inline constexpr std::array<double, 6> kAgeThousands{3470, 5560, 7010, 7700, 6560, 9690};
inline constexpr std::array<double, 6> kWomenShareByAge{0.487, 0.499, 0.500, 0.503, 0.513, 0.566};

// Highest level of education completed, population aged 16 and over, 2023 annual average, in
// percent. Source: INE, Encuesta de Población Activa (EPA), 2023, población de 16 y más años por
// nivel de formación alcanzado (CNED-2014). Grouped into the exercise's four levels:
//  "Primarios incompletos": analfabetos and estudios primarios incompletos (1.1 + 3.6);
//  "Primarios/básicos": educación primaria and primera etapa de secundaria (9.3 + 27.5);
//  "Medios": segunda etapa de educación secundaria, general and vocational;
//  "Universitarios": educación superior (universities and higher vocational training).
inline constexpr std::array<double, 4> kEducationPercent{4.7, 36.8, 24.0, 34.5};

// Self-placement on the social class scale, in percent of those who answer. Source: CIS
// (Centro de Investigaciones Sociológicas), barómetros de 2023, "escala de clase social
// subjetiva" (alta, media-alta, media-media, media-baja, baja, proletariado), no sabe / no
// contesta left out; "alta" and "media-alta" joined, "proletariado" counted with "baja".
inline constexpr std::array<double, 4> kClassPercent{7.5, 49.0, 30.0, 13.5};

}  // namespace vendora::tools::segmentation
