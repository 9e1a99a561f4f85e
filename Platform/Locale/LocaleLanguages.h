// The language identifiers of the locales that the system names, written as
// the platform publishes them, in hex: the primary language in the low ten
// bits, the sublanguage (mostly the region, sometimes the script) above them.
//     language_REGION[@modifier], identifier
// The rows of one language stand together; its first row is the language's
// own, which a locale of that language in another region takes, and names no
// modifier (a modifier names a script or a variant, never the language's
// own). The build checks both.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace Platform::Locale {

// A language identifier (the platform's LANGID).
using LANGID = unsigned short;

namespace detail {

struct LocaleLanguage {
    std::string_view locale;
    LANGID id;
};

// clang-format off
inline constexpr LocaleLanguage kLocaleLanguages[] = {
    {"ar_SA", 0x0401}, {"ar_IQ", 0x0801}, {"ar_EG", 0x0C01}, {"ar_LY", 0x1001}, {"ar_DZ", 0x1401},
    {"ar_MA", 0x1801}, {"ar_TN", 0x1C01}, {"ar_OM", 0x2001}, {"ar_YE", 0x2401}, {"ar_SY", 0x2801},
    {"ar_JO", 0x2C01}, {"ar_LB", 0x3001}, {"ar_KW", 0x3401}, {"ar_AE", 0x3801}, {"ar_BH", 0x3C01},
    {"ar_QA", 0x4001},
    {"bg_BG", 0x0402},
    {"ca_ES", 0x0403}, {"ca_ES@valencia", 0x0803},
    {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004}, {"zh_MO", 0x1404},
    {"cs_CZ", 0x0405},
    {"da_DK", 0x0406},
    {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007}, {"de_LI", 0x1407},
    {"el_GR", 0x0408},
    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009}, {"en_NZ", 0x1409},
    {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_JM", 0x2009}, {"en_BZ", 0x2809}, {"en_TT", 0x2C09},
    {"en_ZW", 0x3009}, {"en_PH", 0x3409}, {"en_HK", 0x3C09}, {"en_IN", 0x4009}, {"en_MY", 0x4409},
    {"en_SG", 0x4809},
    {"es_ES", 0x0C0A}, {"es_MX", 0x080A}, {"es_GT", 0x100A}, {"es_CR", 0x140A}, {"es_PA", 0x180A},
    {"es_DO", 0x1C0A}, {"es_VE", 0x200A}, {"es_CO", 0x240A}, {"es_PE", 0x280A}, {"es_AR", 0x2C0A},
    {"es_EC", 0x300A}, {"es_CL", 0x340A}, {"es_UY", 0x380A}, {"es_PY", 0x3C0A}, {"es_BO", 0x400A},
    {"es_SV", 0x440A}, {"es_HN", 0x480A}, {"es_NI", 0x4C0A}, {"es_PR", 0x500A}, {"es_US", 0x540A},
    {"es_CU", 0x5C0A},
    {"fi_FI", 0x040B},
    {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C}, {"fr_LU", 0x140C},
    {"fr_MC", 0x180C}, {"fr_RE", 0x200C}, {"fr_CD", 0x240C}, {"fr_SN", 0x280C}, {"fr_CM", 0x2C0C},
    {"fr_CI", 0x300C}, {"fr_ML", 0x340C}, {"fr_MA", 0x380C}, {"fr_HT", 0x3C0C},
    {"he_IL", 0x040D},
    {"hu_HU", 0x040E},
    {"is_IS", 0x040F},
    {"it_IT", 0x0410}, {"it_CH", 0x0810},
    {"ja_JP", 0x0411},
    {"ko_KR", 0x0412},
    {"nl_NL", 0x0413}, {"nl_BE", 0x0813},
    {"nb_NO", 0x0414},
    {"nn_NO", 0x0814},
    {"pl_PL", 0x0415},
    {"pt_BR", 0x0416}, {"pt_PT", 0x0816},
    {"rm_CH", 0x0417},
    {"ro_RO", 0x0418}, {"ro_MD", 0x0818},
    {"ru_RU", 0x0419}, {"ru_MD", 0x0819},
    {"hr_HR", 0x041A}, {"hr_BA", 0x101A},
    {"sr_RS", 0x281A}, {"sr_RS@latin", 0x241A}, {"sr_ME", 0x301A}, {"sr_ME@latin", 0x2C1A},
    {"sr_BA", 0x1C1A}, {"sr_BA@latin", 0x181A},
    {"bs_BA", 0x141A}, {"bs_BA@cyrillic", 0x201A},
    {"sk_SK", 0x041B},
    {"sq_AL", 0x041C},
    {"sv_SE", 0x041D}, {"sv_FI", 0x081D},
    {"th_TH", 0x041E},
    {"tr_TR", 0x041F},
    {"ur_PK", 0x0420}, {"ur_IN", 0x0820},
    {"id_ID", 0x0421},
    {"uk_UA", 0x0422},
    {"be_BY", 0x0423},
    {"sl_SI", 0x0424},
    {"et_EE", 0x0425},
    {"lv_LV", 0x0426},
    {"lt_LT", 0x0427},
    {"tg_TJ", 0x0428},
    {"fa_IR", 0x0429},
    {"vi_VN", 0x042A},
    {"hy_AM", 0x042B},
    {"az_AZ", 0x042C}, {"az_AZ@cyrillic", 0x082C},
    {"eu_ES", 0x042D},
    {"hsb_DE", 0x042E},
    {"dsb_DE", 0x082E},
    {"mk_MK", 0x042F},
    {"st_ZA", 0x0430},
    {"ts_ZA", 0x0431},
    {"tn_ZA", 0x0432}, {"tn_BW", 0x0832},
    {"ve_ZA", 0x0433},
    {"xh_ZA", 0x0434},
    {"zu_ZA", 0x0435},
    {"af_ZA", 0x0436},
    {"ka_GE", 0x0437},
    {"fo_FO", 0x0438},
    {"hi_IN", 0x0439},
    {"mt_MT", 0x043A},
    {"se_NO", 0x043B}, {"se_SE", 0x083B}, {"se_FI", 0x0C3B},
    {"ga_IE", 0x083C},
    {"yi", 0x043D},
    {"ms_MY", 0x043E}, {"ms_BN", 0x083E},
    {"kk_KZ", 0x043F},
    {"ky_KG", 0x0440},
    {"sw_KE", 0x0441},
    {"tk_TM", 0x0442},
    {"uz_UZ", 0x0443}, {"uz_UZ@cyrillic", 0x0843},
    {"tt_RU", 0x0444},
    {"bn_IN", 0x0445}, {"bn_BD", 0x0845},
    {"pa_IN", 0x0446}, {"pa_PK", 0x0846},
    {"gu_IN", 0x0447},
    {"or_IN", 0x0448},
    {"ta_IN", 0x0449}, {"ta_LK", 0x0849},
    {"te_IN", 0x044A},
    {"kn_IN", 0x044B},
    {"ml_IN", 0x044C},
    {"as_IN", 0x044D},
    {"mr_IN", 0x044E},
    {"sa_IN", 0x044F},
    {"mn_MN", 0x0450},
    {"bo_CN", 0x0451},
    {"cy_GB", 0x0452},
    {"km_KH", 0x0453},
    {"lo_LA", 0x0454},
    {"my_MM", 0x0455},
    {"gl_ES", 0x0456},
    {"kok_IN", 0x0457},
    {"mni_IN", 0x0458},
    {"sd_PK", 0x0859}, {"sd_IN@devanagari", 0x0459},
    {"syr_SY", 0x045A},
    {"si_LK", 0x045B},
    {"chr_US", 0x045C},
    {"iu_CA", 0x045D},
    {"am_ET", 0x045E},
    {"ks_IN", 0x0460}, {"ks_IN@devanagari", 0x0860},
    {"ne_NP", 0x0461}, {"ne_IN", 0x0861},
    {"fy_NL", 0x0462},
    {"ps_AF", 0x0463},
    {"fil_PH", 0x0464},
    {"dv_MV", 0x0465},
    {"ff_SN", 0x0867}, {"ff_NG", 0x0467},
    {"ha_NG", 0x0468},
    {"yo_NG", 0x046A},
    {"quz_BO", 0x046B}, {"quz_EC", 0x086B}, {"quz_PE", 0x0C6B},
    {"nso_ZA", 0x046C},
    {"ba_RU", 0x046D},
    {"lb_LU", 0x046E},
    {"kl_GL", 0x046F},
    {"ig_NG", 0x0470},
    {"om_ET", 0x0472},
    {"ti_ET", 0x0473}, {"ti_ER", 0x0873},
    {"gn_PY", 0x0474},
    {"haw_US", 0x0475},
    {"so_SO", 0x0477},
    {"ii_CN", 0x0478},
    {"pap", 0x0479},
    {"arn_CL", 0x047A},
    {"moh_CA", 0x047C},
    {"br_FR", 0x047E},
    {"ug_CN", 0x0480},
    {"mi_NZ", 0x0481},
    {"oc_FR", 0x0482},
    {"co_FR", 0x0483},
    {"gsw_FR", 0x0484},
    {"sah_RU", 0x0485},
    {"rw_RW", 0x0487},
    {"wo_SN", 0x0488},
    {"prs_AF", 0x048C},
    {"gd_GB", 0x0491},
    {"ckb_IQ", 0x0492},
};
// clang-format on

// The language of a locale name: the part before its region and modifier.
constexpr std::string_view LanguageOfLocale(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

// The index of the first row that breaks the rule above: a language's rows
// apart from one another, or a language whose first row names a modifier.
// N when every row keeps it.
template <std::size_t N> constexpr std::size_t FirstRowOutOfPlace(const LocaleLanguage (&rows)[N])
{
    // The language of each run of rows, in order: a language met again
    // stands apart from its first run.
    std::array<std::string_view, N> runs{};
    std::size_t runCount = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view language = LanguageOfLocale(rows[i].locale);
        if (runCount > 0 && runs[runCount - 1] == language) continue;
        if (rows[i].locale.find('@') != std::string_view::npos) return i;
        for (std::size_t run = 0; run < runCount; ++run)
            if (runs[run] == language) return i;
        runs[runCount++] = language;
    }
    return N;
}

// Checked by instantiating it: on a failure the compiler names
// RowsInPlace<row, size>, the row that breaks the rule (from 0) and the
// table's size.
template <std::size_t OutOfPlace, std::size_t Size> struct RowsInPlace {
    static_assert(OutOfPlace == Size,
                  "kLocaleLanguages: the row named stands apart from its language's other rows, or is the first of "
                  "its language and names a modifier");
};
static_assert(sizeof(RowsInPlace<FirstRowOutOfPlace(kLocaleLanguages), std::size(kLocaleLanguages)>) > 0);

}  // namespace detail
}  // namespace Platform::Locale
