/*
 * Builds the opening and closing text that a page's content goes between, with the style sheet and
 * the sorting script held as constants and copied into the page, so it needs no separate file for
 * either. The caller puts its own HTML after PageHead and ends with PageEnd; neither keeps any
 * state. The parts meet through class names: the body.wide rules apply when PageHead sets that
 * class, and the script looks for table.sortable, so a class renamed in one place must be renamed
 * in the others.
 */
#include "report/page_style.h"

#include "report/text_format.h"

namespace report {
namespace {

// One column that fits a phone, the index as wide as a laptop's screen; wide tables scroll on
// their own. Print drops the links' colour and keeps the small things whole (a row, a chart, a
// card), never a whole section, which would leave a page empty before a long text or table.
constexpr std::string_view kStyle = R"(
:root{--ink:#1d2433;--muted:#5b6475;--line:#d8dce4;--accent:#1f6feb;--warn:#fff1bf;
--kanji:#ffd9d6;--word:#e8590c;--minor:#c92a2a;--quote:#eef4ff}
*{box-sizing:border-box}
body{margin:0 auto;max-width:60rem;padding:1rem;color:var(--ink);line-height:1.7;
font-family:"IPAPGothic","IPAexGothic","Hiragino Sans","Noto Sans CJK JP","Yu Gothic",sans-serif}
h1{font-size:1.5rem;margin:.2rem 0 .4rem}h2{font-size:1.2rem;border-bottom:2px solid var(--line);
margin-top:2rem;padding-bottom:.2rem}h3{font-size:1rem;margin:1.2rem 0 .2rem}
a{color:var(--accent)}.meta,.note{color:var(--muted);font-size:.9rem}
.cards{display:flex;flex-wrap:wrap;gap:.6rem;margin:.8rem 0}
.card{border:1px solid var(--line);border-radius:.5rem;padding:.4rem .8rem;min-width:8.5rem}
.card b{display:block;font-size:1.4rem}.card span{color:var(--muted);font-size:.85rem}
.scroll{overflow-x:auto}
table{border-collapse:collapse;margin:.5rem 0;font-size:.92rem}
th,td{border:1px solid var(--line);padding:.25rem .5rem;vertical-align:top;text-align:left}
th{background:#f3f5f8;white-space:nowrap}td.n{text-align:right;font-variant-numeric:tabular-nums}
table.sortable th{cursor:pointer}table.sortable td{white-space:nowrap}table.sortable th::after{content:"⇅";color:var(--muted);font-size:.8em}
body.wide{max-width:84rem}body.wide table.sortable{font-size:.85rem}body.wide table.sortable th,body.wide table.sortable td{padding:.2rem .35rem}
td.findings{font-weight:bold;color:var(--minor)}table.sortable td.breakdown{white-space:normal;min-width:11rem;max-width:17rem;font-size:.8rem}
table.checks tr.none{color:var(--muted)}
.kanjilist{letter-spacing:.1em;font-size:1.05rem}
.text{font-size:1.15rem;line-height:2.2;border:1px solid var(--line);border-radius:.5rem;
padding:.5rem 1rem}
.text p{margin:.3rem 0}
.s.warn{background:var(--warn)}.s.minor{text-decoration:underline wavy var(--minor)}
.q{background:var(--quote)}.k{background:var(--kanji);color:#a61e1e;font-weight:bold;border-radius:.15rem}
.w{border-bottom:3px solid var(--word)}
sup.tag{font-size:.62rem;color:var(--muted);margin:0 .15rem}
sup.fn a{font-size:.7rem;font-weight:bold;color:var(--minor);text-decoration:none;margin-right:.1rem}
.legend span{display:inline-block;margin-right:1rem;font-size:.85rem}
ol.findings li{margin:.2rem 0}
.bad{color:var(--minor);font-weight:bold}
svg.chart{width:100%;max-width:36rem;height:auto;font-size:12px}
svg.chart .ref{stroke:#868e96;stroke-dasharray:4 3}svg.chart .reflabel{fill:#495057;font-size:10px}
svg.trend{width:14rem;height:auto;font-size:12px}.trendline{fill:none;stroke:var(--accent);stroke-width:2}
.trendaxis{fill:none;stroke:var(--line)}.trenddot{fill:var(--accent)}
.sheet{margin:.6rem 0}.sheet svg{width:100%;height:auto;border:1px solid var(--line)}
@media print{body,body.wide{max-width:none;padding:0;font-size:10.5pt}.sheet{break-before:page}.scroll{overflow:visible}a{color:inherit;text-decoration:none}
.noprint{display:none}h2,h3{break-after:avoid}tr,li,svg,.cards,.card{break-inside:avoid}.text{border:none;padding:0}
body.wide table.sortable{font-size:7.5pt}table.sortable th::after{content:""}}
)";

// Numbers sort as numbers, everything else as text; a second click on a heading reverses.
constexpr std::string_view kSortScript = R"(<script>
document.querySelectorAll('table.sortable').forEach(function(t){
t.querySelectorAll('th').forEach(function(h,i){h.addEventListener('click',function(){
var b=t.tBodies[0],r=Array.from(b.rows),d=h.dataset.dir==='up'?-1:1;h.dataset.dir=d===1?'up':'down';
var v=function(x){var c=x.cells[i],s=c.dataset.sort!==undefined?c.dataset.sort:c.textContent;
var n=parseFloat(s);return isNaN(n)?s:n;};
r.sort(function(x,y){var a=v(x),c=v(y);return (typeof a==='number'&&typeof c==='number'?a-c:
String(a).localeCompare(String(c),'ja'))*d;});r.forEach(function(x){b.appendChild(x);});});});});
</script>
)";

}  // namespace

// The charset comes before the title, so that a browser already knows the text is UTF-8 when it
// reads Japanese there. The title is escaped but the style sheet goes in as it is: character
// references are not decoded inside a style element, so an escaped quote would break the rules
// that hold one. Wide sets the class that raises the page's greatest width from 60rem to 84rem and
// makes the sortable table's type smaller.
std::string PageHead(std::string_view title, PageWidth width) {
  return "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>" +
         EscapeHtml(title) + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n" +
         (width == PageWidth::Wide ? "<body class=\"wide\">\n" : "<body>\n");
}

// The script stands at the end of the body because it runs as soon as it is parsed and needs the
// tables already above it; in the head it would find none. The first click on a heading sorts
// upwards and stores that direction on the heading, so the next sorts downwards. A cell's
// data-sort value, where present, counts in place of its text. The rows of the first tbody are the
// ones moved, so headings must stand in a thead to stay on top.
std::string PageEnd(bool sortable) {
  return (sortable ? std::string(kSortScript) : std::string()) + "</body>\n</html>\n";
}

}  // namespace report
