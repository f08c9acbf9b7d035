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
// The exercise's four regions are compass points, so each community goes to the quarter in which
// its capital lies as seen from the geographic centre of the Peninsula (Cerro de los Ángeles,
// Getafe): north of the diagonals through that point "Norte", east "Este", south "Sur", west
// "Oeste". Madrid, a few kilometres north of the centre, counts in "Norte"; Toledo, just south
// of it, takes Castilla-La Mancha to "Sur"; Zaragoza, more east than north, takes Aragón to
// "Este"; the Canaries, Ceuta and Melilla lie to the south. "Oeste" is small because the west
// of Spain, along Portugal, is thinly populated:
//   Norte: Madrid, Castilla y León, Asturias, Cantabria, País Vasco, Navarra, La Rioja
//   Este:  Aragón, Cataluña, Comunitat Valenciana, Illes Balears
//   Oeste: Galicia, Extremadura
//   Sur:   Andalucía, Región de Murcia, Castilla-La Mancha, Canarias, Ceuta, Melilla
struct Community {
    std::string_view name;
    int region;  // code of "Región": 1 Norte, 2 Este, 3 Oeste, 4 Sur
    double thousands;
};

inline constexpr std::array<Community, 19> kCommunities{{
    {"Comunidad de Madrid", 1, 6871},
    {"Castilla y León", 1, 2383},
    {"Principado de Asturias", 1, 1006},
    {"Cantabria", 1, 588},
    {"País Vasco", 1, 2216},
    {"Comunidad Foral de Navarra", 1, 672},
    {"La Rioja", 1, 322},
    {"Aragón", 2, 1341},
    {"Cataluña", 2, 7901},
    {"Comunitat Valenciana", 2, 5217},
    {"Illes Balears", 2, 1210},
    {"Galicia", 3, 2699},
    {"Extremadura", 3, 1054},
    {"Andalucía", 4, 8584},
    {"Región de Murcia", 4, 1551},
    {"Castilla-La Mancha", 4, 2084},
    {"Canarias", 4, 2238},
    {"Ceuta", 4, 83},
    {"Melilla", 4, 85},
}};

// Population aged 18 and over on 1 January 2023 by age group, in thousands, and the share of
// women in each group. Source: INE, Estadística Continua de Población, 1-1-2023, población por
// sexo y grupos quinquenales de edad (the first group is 18 to 24).
inline constexpr std::array<double, 6> kAgeThousands{3470, 5560, 7010, 7700, 6560, 9690};
inline constexpr std::array<double, 6> kWomenShareByAge{0.487, 0.499, 0.500, 0.503, 0.513, 0.566};

// Highest level of education completed, population aged 16 and over in family dwellings, 2023
// annual average. Source: INE, Encuesta de Población Activa (EPA), tabla 9444 «Población de 16 y
// más años por nivel de formación alcanzado, sexo y grupo de edad» (CNED-2014), 2023, ambos sexos:
// 40,521.5 thousand in all; analfabetos 480.4 (1.2 %), estudios primarios incompletos 1,638.5
// (4.0 %), educación primaria 4,350.1 (10.7 %), primera etapa de educación secundaria 11,491.4
// (28.4 %). The remaining 22,561.1 thousand (55.7 %) hold the second stage of secondary education
// and higher education; they are split after the share of higher education in the Censo de
// Población 2022 (INE: 32.2 % of those aged 15 and over, 32.6 % of those aged 16 and over).
// Grouped into the exercise's four levels:
//  "Primarios incompletos": analfabetos and estudios primarios incompletos (1.2 + 4.0);
//  "Primarios/básicos": educación primaria and primera etapa de secundaria (10.7 + 28.4);
//  "Medios": segunda etapa de educación secundaria, general and vocational (55.7 - 32.6);
//  "Universitarios": educación superior (universities and higher vocational training).
inline constexpr std::array<double, 4> kEducationPercent{1.2 + 4.0, 10.7 + 28.4, 55.7 - 32.6, 32.6};

// Self-placement on the social class scale. Source: CIS (Centro de Investigaciones Sociológicas),
// barómetro, question «¿A qué clase social diría usted que pertenece?», percent of all who were
// asked. The top of the scale (alta and media-alta, 4.0 %) agrees with the pooled 2023 barometers,
// which give 2.8 % to 4.3 % in most communities and 10.5 % in Madrid. Every category the CIS
// codes goes to one of the exercise's four classes, or is left out:
//   CIS category           percent   class of the sample
//   alta                      0.4    "Alta/media alta"
//   media-alta                3.6    "Alta/media alta"
//   media-media              53.0    "Media media"
//   media-baja               15.1    "Media baja"
//   trabajadora/obrera        8.6    "Media baja"  (with media-baja, as the pooled barometers
//                                                   group it: the sample's "Baja" is the bottom)
//   baja                      8.4    "Baja"
//   pobre                     1.9    "Baja"
//   proletariado              0.1    "Baja"
//   los de abajo, excluidos   0.0    "Baja"
//   gente común               1.9    left out (places itself on no step of the scale)
//   otras                     0.4    left out
//   no cree en las clases     0.5    left out
//   no sabe / no contesta     5.0    left out
// The shares below are those of the people placed, in code order (the model normalises them).
inline constexpr std::array<double, 4> kClassPercent{0.4 + 3.6, 53.0, 15.1 + 8.6, 8.4 + 1.9 + 0.1};

}  // namespace vendora::tools::segmentation
