/*
 * Holds the two page scripts as string literals. Each is one function that runs at once and begins
 * with the shared REFUSAL_NOTE, whose names therefore stay out of the global scope. The shared
 * part is a macro because only adjacent literals are joined at compile time. Both scripts need the
 * element "notsent" when they start, which pageDocumentEnd writes ahead of them.
 */
#include "remote/pages/lan_page_scripts.h"

namespace lumivane {

// Both pages: a post the sign answered with a refusal (too many at once, an entrance switched off)
// did not go through, although the network did. A redirect is the sign's yes; with redirects left
// to the script it reads as an opaque answer. The note goes beside the refused form while that
// form is on the page.
#define REFUSAL_NOTE                                                             \
  "var note=document.getElementById('notsent');"                                 \
  "function refused(answer){return answer.type!=='opaqueredirect'&&!answer.ok;}" \
  "function tellNotSent(form){if(form&&form.isConnected)form.after(note);note.hidden=false;}"

// The submit listener sits on the document, so it outlives each swap of main's content; `panels`
// does not and is collected again. FormData omits the pressed button, hence the extra pair from
// `ev.submitter`. After a refusal the draft is read again, to keep what was typed while the post
// ran, and the form's index is taken before the swap detaches it, so the note can go beside its
// successor. The native fallback is the second argument of the first `then`, so it runs for a
// failed post and not for a failed reload.
const char kRemotePageScript[] = "(function(){" REFUSAL_NOTE R"JS(
var img=document.getElementById('b');
function refreshImage(){if(img)img.src='/frame.png?t='+Date.now();}
setInterval(refreshImage,1000);
var main=document.querySelector('main');
var rail=document.querySelectorAll('.tabs button');
var panels=[];
function collectPanels(){panels=main?main.querySelectorAll('[data-tab]'):[];}
function currentTab(){var tab=location.hash.replace(/^#/,'');try{tab=decodeURIComponent(tab);}catch(e){}return tab||'msg';}
function show(tab){
var known=false,i;
for(i=0;i<panels.length;i++)if(panels[i].getAttribute('data-tab')===tab)known=true;
if(!known)tab='msg';
for(i=0;i<panels.length;i++)panels[i].hidden=panels[i].getAttribute('data-tab')!==tab;
for(i=0;i<rail.length;i++){var on=rail[i].getAttribute('data-tab')===tab;rail[i].classList.toggle('active',on);rail[i].setAttribute('aria-selected',on?'true':'false');}
try{history.replaceState(null,'','#'+tab);}catch(e){}
}
for(var r=0;r<rail.length;r++)rail[r].addEventListener('click',function(){show(this.getAttribute('data-tab'));});
window.addEventListener('hashchange',function(){show(currentTab());});
collectPanels();show(currentTab());
document.addEventListener('submit',function(ev){
var form=ev.target;ev.preventDefault();
try{
var pairs=[];
new FormData(form).forEach(function(value,name){pairs.push([name,value]);});
if(ev.submitter&&ev.submitter.name)pairs.push([ev.submitter.name,ev.submitter.value]);
var rewritesMessage=pairs.some(function(p){return p[0]==='m'||p[0]==='overlay';});
var box=document.querySelector('textarea[name=m]');
var draft=(!rewritesMessage&&box)?box.value:null;
}catch(e){form.submit();return;}
fetch(form.getAttribute('action'),{method:'POST',redirect:'manual',headers:{'Content-Type':'application/x-www-form-urlencoded'},body:new URLSearchParams(pairs).toString()})
.then(function(answer){
var wasRefused=refused(answer);
var formIndex=-1;
if(wasRefused){
if(box)draft=box.value;
formIndex=Array.prototype.indexOf.call(main?main.querySelectorAll('form'):[],form);
}
note.hidden=true;
fetch('/',{cache:'no-store'})
.then(function(answer){return answer.text();})
.then(function(text){
var fresh=new DOMParser().parseFromString(text,'text/html').querySelector('main');
if(fresh&&main){
main.innerHTML=fresh.innerHTML;collectPanels();
if(draft!==null){var newBox=main.querySelector('textarea[name=m]');if(newBox)newBox.value=draft;}
show(currentTab());
}
if(wasRefused)tellNotSent(fresh&&main?main.querySelectorAll('form')[formIndex]:form);
refreshImage();
}).catch(function(){if(wasRefused)tellNotSent(form);else location.reload();});
},function(){form.submit();});
});
})();)JS";

// Forms with another method are left to the browser. Calling `form.submit()` in the fallback fires
// no submit event, so the post does not come back to this listener. A form without a text input
// gives a null `field`, and emptying and focusing are skipped.
const char kAudiencePageScript[] = "(function(){" REFUSAL_NOTE R"JS(
document.addEventListener('submit',function(ev){
var form=ev.target;
if(form.method!=='post')return;
ev.preventDefault();
var pairs=[];
new FormData(form).forEach(function(value,name){pairs.push([name,value]);});
if(ev.submitter&&ev.submitter.name)pairs.push([ev.submitter.name,ev.submitter.value]);
fetch(form.getAttribute('action'),{method:'POST',redirect:'manual',headers:{'Content-Type':'application/x-www-form-urlencoded'},body:new URLSearchParams(pairs).toString()})
.then(function(answer){
var field=form.querySelector('input[type=text]');
if(refused(answer))tellNotSent(form);else{note.hidden=true;if(field)field.value='';}
if(field)field.focus();
},
function(){form.submit();});
});
})();)JS";

#undef REFUSAL_NOTE

}  // namespace lumivane
