object A: T
  Caption = #$D800
end
