// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The published figures the segmentation sample is drawn from: the Spanish adult population by
// region, age, sex, education and subjective social class. Each table names its source and year.
// The figures are the published ones rounded (populations to the thousand, shares to the tenth of
// a point); the sample only needs shares that are right to about a point.

#include <array>
#include <string_view>

namespace vendora::tools::segmentation {

// Population on 1 January 2023 by autonomous community, in thousands.
// Source: INE, Padrón municipal, cifras oficiales de población a 1 de enero de 2023, población por
// comunidad autónoma. The whole population stands for the adult one: the adult share differs by
// a few points between communities, which moves each region's share by less than a point.
// Mean age of the whole population by community, in years. Source: INE, «España en cifras»,
// distribución por comunidades, edad media, anual 2020 (as tabulated by INE's portal estadístico).
// The exercise's four regions merge the seven NUTS 1 regions that INE and Eurostat publish
// (Reglamento (CE) 1059/2003 and its amendments), each whole, along the compass point that names
// it; the interior, west of the "Este" region, is "Oeste" (the four names are the exercise's own):
//   Norte: NUTS ES1 Noroeste (Galicia, Asturias, Cantabria) + ES2 Noreste (País Vasco, Navarra,
//          La Rioja, Aragón)
//   Este:  ES5 Este (Cataluña, Comunitat Valenciana, Illes Balears)
//   Oeste: ES3 Comunidad de Madrid + ES4 Centro (Castilla y León, Castilla-La Mancha, Extremadura)
//   Sur:   ES6 Sur (Andalucía, Región de Murcia, Ceuta, Melilla) + ES7 Canarias
struct Community {
    std::string_view name;
    int region;  // code of "Región": 1 Norte, 2 Este, 3 Oeste, 4 Sur
    double thousands;
    double meanAge;
};

inline constexpr std::array<Community, 19> kCommunities{{
    {"Galicia", 1, 2699, 47.5},
    {"Principado de Asturias", 1, 1006, 48.6},
    {"Cantabria", 1, 588, 45.8},
    {"País Vasco", 1, 2216, 45.5},
    {"Comunidad Foral de Navarra", 1, 672, 43.3},
    {"La Rioja", 1, 322, 44.5},
    {"Aragón", 1, 1341, 45.0},
    {"Cataluña", 2, 7901, 42.9},
    {"Comunitat Valenciana", 2, 5217, 43.5},
    {"Illes Balears", 2, 1210, 41.4},
    {"Comunidad de Madrid", 3, 6871, 42.5},
    {"Castilla y León", 3, 2383, 47.8},
    {"Castilla-La Mancha", 3, 2084, 43.3},
    {"Extremadura", 3, 1054, 44.8},
    {"Andalucía", 4, 8584, 42.2},
    {"Región de Murcia", 4, 1551, 40.7},
    {"Ceuta", 4, 83, 37.7},
    {"Melilla", 4, 85, 35.9},
    {"Canarias", 4, 2238, 42.6},
}};

// Population aged 18 and over on 1 January 2023 by age group, in thousands, and the share of
// women in each group. Source: INE, Estadística Continua de Población, 1-1-2023, población por
// sexo y grupos quinquenales de edad (the first group is 18 to 24).
inline constexpr std::array<double, 6> kAgeThousands{3470, 5560, 7010, 7700, 6560, 9690};
inline constexpr std::array<double, 6> kWomenShareByAge{0.487, 0.499, 0.500, 0.503, 0.513, 0.566};

// Highest level of education completed, population aged 16 and over in family dwellings, 2023
// annual average, in thousands. Source: INE, Encuesta de Población Activa (EPA), tabla 9444
// «Población de 16 y más años por nivel de formación alcanzado, sexo y grupo de edad» (CNED-2014),
// 2023, ambos sexos: 40,521.5 thousand in all; analfabetos 480.4 (1.2 %), estudios primarios
// incompletos 1,638.5 (4.0 %), educación primaria 4,350.1 (10.7 %), primera etapa de educación
// secundaria 11,491.4 (28.4 %). The remaining 22,561.1 thousand (55.7 %) hold the second stage of
// secondary education or higher education, in percent of the total:
inline constexpr std::array<double, 5> kEpaEducationPercent{1.2, 4.0, 10.7, 28.4, 55.7};
// The same table by age group, in thousands: the whole group and its four lowest levels. The
// exercise's groups join the table's five-year groups (25 to 29 and 30 to 34 for "De 25 a 34
// años", and so on; 65 to 69 and 70 and over for "65 o más años"); "Menos de 25 años", 18 to 24,
// takes the table's 20 to 24 group, since the 16 to 19 group is mostly still at school.
struct EducationByAge {
    double total;
    double illiterate;
    double incompletePrimary;
    double primary;
    double firstStageSecondary;
};
inline constexpr std::array<EducationByAge, 6> kEducationByAge{{
    {2536.7, 9.1, 9.8, 74.8, 436.0},                                                  // 20-24
    {2560.6 + 2754.1, 10.3 + 10.2, 16.6 + 23.0, 85.1 + 132.7, 486.6 + 601.7},         // 25-29, 30-34
    {2983.9 + 3593.6, 14.7 + 26.1, 36.1 + 53.1, 137.5 + 136.5, 792.1 + 952.7},        // 35-39, 40-44
    {4009.0 + 3791.0, 28.9 + 25.8, 60.6 + 56.3, 171.8 + 187.5, 1043.5 + 1208.4},      // 45-49, 50-54
    {3587.4 + 3176.5, 32.1 + 32.1, 54.1 + 77.7, 202.9 + 286.6, 1236.9 + 1149.0},      // 55-59, 60-64
    {2708.4 + 6773.6, 30.5 + 255.5, 138.5 + 1109.5, 464.4 + 2371.6, 914.7 + 1428.5},  // 65-69, 70+
}};
// The share of higher education among those aged 16 and over is the Censo de Población 2022's
// (INE: 32.6 %). The table's rows for the upper levels by age were not at hand, so PopulationModel
// splits each age group's upper levels between "Medios" and "Universitarios" itself, keeping the
// census share overall. Grouped into the exercise's four levels:
//  "Primarios incompletos": analfabetos and estudios primarios incompletos;
//  "Primarios/básicos": educación primaria and primera etapa de secundaria;
//  "Medios": segunda etapa de educación secundaria, general and vocational;
//  "Universitarios": educación superior (universities and higher vocational training).
inline constexpr double kCensusHigherEducationPercent = 32.6;
inline constexpr std::array<double, 4> kEducationPercent{
    kEpaEducationPercent[0] + kEpaEducationPercent[1], kEpaEducationPercent[2] + kEpaEducationPercent[3],
    kEpaEducationPercent[4] - kCensusHigherEducationPercent, kCensusHigherEducationPercent};

// An age group's percentages of "Primarios incompletos", "Primarios/básicos" and the upper levels
// ("Medios" and "Universitarios" together), from its row of the table.
constexpr std::array<double, 3> educationPercentOfAge(const EducationByAge& row) {
    const double lowest = row.illiterate + row.incompletePrimary;
    const double basic = row.primary + row.firstStageSecondary;
    return {100 * lowest / row.total, 100 * basic / row.total, 100 * (row.total - lowest - basic) / row.total};
}

// Self-placement on the social class scale. Source: CIS (Centro de Investigaciones Sociológicas),
// barómetro, question 32 «¿A qué clase social diría usted que pertenece?», percent of all who were
// asked, as reported with the whole list of answers by Cambio 16 («Solo un 8,6% de los españoles
// se considera clase trabajadora y obrera, según el CIS»). The report names neither the study
// number nor the month beyond "this month", and the CIS's own table was not at hand: the figures
// are the report's. Its fourteen answers add up to 98.9; the report leaves 1.1 points unlisted
// and no row is made up for them. Only the shares of the people placed
// on the scale are used, so the unlisted points change nothing.
// The top of the scale (alta and media-alta, 4.0 %) agrees with the pooled CIS barometers of a
// year analysed by Pablo Gracia (reported in March 2024), which give 2.8 % to 4.3 % in most
// communities and 10.5 % in Madrid. Every answer goes to one of the exercise's four classes, or
// is left out (class 0). «Trabajadora/obrera» and «proletariado» name the same place on the scale
// and go to the same class, with media-baja, as the pooled barometers group them: the sample's
// "Baja" is the bottom of the scale.
struct ClassAnswer {
    std::string_view answer;
    double percent;
    int socialClass;  // code of "Clase Social": 1 Alta/media alta ... 4 Baja; 0 left out
};
inline constexpr std::array<ClassAnswer, 14> kClassAnswers{{
    {"alta", 0.4, 1},
    {"media-alta", 3.6, 1},
    {"media-media", 53.0, 2},
    {"media-baja", 15.1, 3},
    {"trabajadora/obrera", 8.6, 3},
    {"proletariado", 0.1, 3},
    {"baja", 8.4, 4},
    {"pobre", 1.9, 4},
    {"los de abajo", 0.0, 4},
    {"excluidos", 0.0, 4},
    {"gente común", 1.9, 0},  // places itself on no step of the scale
    {"otras", 0.4, 0},
    {"no cree en las clases", 0.5, 0},
    {"no sabe, duda", 5.0, 0},
}};

// The shares of the people placed, in code order (the model normalises them).
constexpr std::array<double, 4> classPercent() {
    std::array<double, 4> percent{};
    for (const ClassAnswer& answer : kClassAnswers)
        if (answer.socialClass > 0) percent[static_cast<std::size_t>(answer.socialClass - 1)] += answer.percent;
    return percent;
}
inline constexpr std::array<double, 4> kClassPercent = classPercent();

}  // namespace vendora::tools::segmentation
